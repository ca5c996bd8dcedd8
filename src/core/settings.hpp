#pragma once

#include "core/codes.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qdl {

/// The maker's ids, keys, hosts and links; docs/settings.example.json shows them all. Each is empty unless a
/// settings file gives it. Keys and secrets must never reach the console.
struct Settings {
    struct Trailer {
        std::string shortLink;
        std::string chineseHost;
    };

    struct Links {
        std::string home;
        std::string social;
        std::string sheepSocial; ///< the sheep family's own social page
        std::string microblog;
        std::string chineseMicroblog;
        std::string faultReport;
        std::string suggestion;
        Trailer firstTrailer;
        Trailer secondTrailer;
    };

    /// How each store's page addresses begin; a store id or package id follows.
    struct StorePages {
        std::string ios;
        std::string iosStoreApp; ///< opens in the store app instead of the browser
        std::string android;
        std::string secondAndroid; ///< the second store for Android
    };

    /// The game network's ids of one master app on one platform, by place.
    struct NetworkIds {
        std::vector<std::string> boards;
        std::vector<std::string> achievements;
        std::string allPlaysBoard;
    };

    struct Product {
        std::string iosId;
        std::string androidPackage;
        std::string secondStorePackage; ///< only where it differs from `androidPackage`
        std::string iosShortLink;
        std::string androidShortLink;
        std::string socialAppId;
        std::string wallPostPicture;
        NetworkIds iosNetwork;
        NetworkIds androidNetwork;
    };

    /// The service accounts of one product on one platform.
    struct Account {
        std::string trackingId;
        std::string analyticsKey; ///< secret
        std::string videoAppId;
        std::string videoZoneId;
        std::string bannerUnit;
        std::string interstitialUnit;
    };

    struct AccountRow {
        Account ios;
        Account android;
    };

    struct Analytics {
        std::string endpoint; ///< nothing is sent without it
        std::string testTrackingId;
        std::string GAID_iOS;     ///< tracking id of `GATrack`
        std::string GAID_Android; ///< replaces it when `Device_Platform` is "Android"
        std::string Device_Platform;
    };

    struct Microblog {
        std::string consumerKey;    ///< secret
        std::string consumerSecret; ///< secret
        std::string callback;
        std::string nonceKey; ///< secret
        std::string webHost;
        std::string apiHost;
        std::string uploadHost;
    };

    struct SocialNetwork {
        std::string webHost; ///< serves its dialogs
        std::string graphHost;
        std::string callback;  ///< where a dialog sends the player
        std::string learnMore; ///< the link below a wall post
    };

    static constexpr std::string_view desktopAccounts = "Simulator"; ///< the account row off the phones

    Links links;
    StorePages storePages;
    std::map<AppCode, Product> products;
    std::map<std::string, AccountRow> accounts; ///< by product code
    Analytics analytics;
    Microblog microblog;
    SocialNetwork socialNetwork;
    std::vector<std::string> probeHosts; ///< asked in turn by the connection check
    std::string pushSender;              ///< the sender number of push notifications on Android

    /// All empty for a product that the file does not list.
    Product product(AppCode code) const;
};

/// Throws an Error that names the file and the faulty key, but never a value.
Settings loadSettings(const std::filesystem::path& file);

} // namespace qdl
