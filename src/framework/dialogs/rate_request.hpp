#pragma once

namespace qdl {

struct Context;

struct RateRequestOptions {
    bool skipsCheck = false;    ///< Asks without a connection too, and takes the player's word only after a minute.
    bool onlyOnceRated = false; ///< The stage "chkdone": shows nothing but the thanks.
};

/// Opens the store's page for rating this app.
void rateApp(const Context& context);

/// Counts one request, and on every few of them shows the rate dialog, which stays up over scene changes.
void showRateRequest(const Context& context, RateRequestOptions options = {});
void hideRateRequest(const Context& context);

} // namespace qdl
