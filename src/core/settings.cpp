/*
 * Turns the JSON settings file into a Settings record and refuses what it cannot place.
 * loadSettings parses the file, wraps the root in a SettingsNode and hands it to the read
 * overloads, which walk down the tree: strings, lists and the two keyed maps have overloads of
 * their own, while a record goes through the template, where takeFields fetches its members by
 * name. Every node carries the path that leads to it, so the first fault ends the load with an
 * Error that says where it stands. A setting that is absent keeps its empty default.
 */
#include "core/settings.hpp"

#include "platform/base/error.hpp"
#include "platform/base/quote_input.hpp"
#include "platform/storage/read_file.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace qdl {
namespace {

using nlohmann::json;

/// A value of the settings file that knows where it stands, so that a complaint can say so.
class SettingsNode {
public:
    // Keeps a reference to the value, not a copy, so the parsed document must outlive every node
    // made from it.
    SettingsNode(const json& value, std::string place) : value_(value), place_(std::move(place)) {}

    // With the place "conf.json:" the message reads "conf.json: must be an object"; each level
    // further down adds its key to the place. The fault must not quote the value, which may be a
    // secret.
    [[noreturn]] void fail(std::string_view fault) const { throw Error(fmt::format("{} {}", place_, fault)); }

    std::string text() const {
        if (!value_.is_string())
            fail("must be a text");
        return value_.get<std::string>();
    }

    std::vector<std::string> texts() const {
        // The array test is needed as well: the library iterates a bare string as one element,
        // itself, and an object by its values, so either could pass the second test. An empty list
        // is accepted.
        if (!value_.is_array() || !std::ranges::all_of(value_, &json::is_string))
            fail("must be a list of texts");
        return value_.get<std::vector<std::string>>();
    }

    std::map<std::string, SettingsNode> members() const {
        // Without this test the library would present a list as members named 0, 1 and so on.
        if (!value_.is_object())
            fail("must be an object");
        std::map<std::string, SettingsNode> members;
        for (const auto& [key, value] : value_.items())
            members.try_emplace(key, value, fmt::format("{} {}", place_, quoteInput(key)));
        return members;
    }

private:
    const json& value_;
    std::string place_;
};

void read(const SettingsNode& node, std::string& text) {
    text = node.text();
}

void read(const SettingsNode& node, std::vector<std::string>& texts) {
    texts = node.texts();
}

// Declared ahead because the map readers below call it for their entries. The overloads for
// strings, lists and maps win over it, so a field of any other type lands here and compiles only
// if takeFields has an overload for that type.
template <typename Record>
void read(const SettingsNode& node, Record& record);

void read(const SettingsNode& node, std::map<AppCode, Settings::Product>& products) {
    for (const auto& [key, member] : node.members()) {
        const auto code = parseAppCode(key);
        if (!code)
            member.fail("is no app code");
        // The subscript creates the entry, so a product given as an empty object is still listed,
        // with all its fields empty.
        read(member, products[*code]);
    }
}

void read(const SettingsNode& node, std::map<std::string, Settings::AccountRow>& accounts) {
    for (const auto& [key, member] : node.members()) {
        // The desktop row goes by a name instead of an app code, hence the exception. Rows are
        // stored under the key itself, not under the parsed code.
        if (key != Settings::desktopAccounts && !parseAppCode(key))
            member.fail("is no app code");
        read(member, accounts[key]);
    }
}

/// The members of one object that have not been read yet.
struct Members {
    std::map<std::string, SettingsNode> unread;

    template <typename Field>
    void take(const std::string& key, Field& field) {
        // Extracting removes the member, so what is left at the end is what nobody asked for. An
        // absent key gives an empty handle, and the field stays as it was.
        if (const auto member = unread.extract(key))
            read(member.mapped(), field);
    }
};

// Each record type has such an overload, which names its keys. A field added to a struct needs a
// line here too, or its key in the file is refused as unknown.
void takeFields(Members& members, Settings::Trailer& trailer) {
    members.take("shortLink", trailer.shortLink);
    members.take("chineseHost", trailer.chineseHost);
}

void takeFields(Members& members, Settings::Links& links) {
    members.take("home", links.home);
    members.take("social", links.social);
    members.take("sheepSocial", links.sheepSocial);
    members.take("microblog", links.microblog);
    members.take("chineseMicroblog", links.chineseMicroblog);
    members.take("faultReport", links.faultReport);
    members.take("suggestion", links.suggestion);
    members.take("firstTrailer", links.firstTrailer);
    members.take("secondTrailer", links.secondTrailer);
}

void takeFields(Members& members, Settings::StorePages& pages) {
    members.take("ios", pages.ios);
    members.take("iosStoreApp", pages.iosStoreApp);
    members.take("android", pages.android);
    members.take("secondAndroid", pages.secondAndroid);
}

void takeFields(Members& members, Settings::NetworkIds& ids) {
    members.take("boards", ids.boards);
    members.take("achievements", ids.achievements);
    members.take("allPlaysBoard", ids.allPlaysBoard);
}

void takeFields(Members& members, Settings::Product& product) {
    members.take("iosId", product.iosId);
    members.take("androidPackage", product.androidPackage);
    members.take("secondStorePackage", product.secondStorePackage);
    members.take("iosShortLink", product.iosShortLink);
    members.take("androidShortLink", product.androidShortLink);
    members.take("socialAppId", product.socialAppId);
    members.take("wallPostPicture", product.wallPostPicture);
    members.take("iosNetwork", product.iosNetwork);
    members.take("androidNetwork", product.androidNetwork);
}

void takeFields(Members& members, Settings::Account& account) {
    members.take("trackingId", account.trackingId);
    members.take("analyticsKey", account.analyticsKey);
    members.take("videoAppId", account.videoAppId);
    members.take("videoZoneId", account.videoZoneId);
    members.take("bannerUnit", account.bannerUnit);
    members.take("interstitialUnit", account.interstitialUnit);
}

void takeFields(Members& members, Settings::AccountRow& row) {
    members.take("ios", row.ios);
    members.take("android", row.android);
}

void takeFields(Members& members, Settings::Analytics& analytics) {
    members.take("endpoint", analytics.endpoint);
    members.take("testTrackingId", analytics.testTrackingId);
    members.take("GAID_iOS", analytics.GAID_iOS);
    members.take("GAID_Android", analytics.GAID_Android);
    members.take("Device_Platform", analytics.Device_Platform);
}

void takeFields(Members& members, Settings::Microblog& microblog) {
    members.take("consumerKey", microblog.consumerKey);
    members.take("consumerSecret", microblog.consumerSecret);
    members.take("callback", microblog.callback);
    members.take("nonceKey", microblog.nonceKey);
    members.take("webHost", microblog.webHost);
    members.take("apiHost", microblog.apiHost);
    members.take("uploadHost", microblog.uploadHost);
}

void takeFields(Members& members, Settings::SocialNetwork& network) {
    members.take("webHost", network.webHost);
    members.take("callback", network.callback);
    members.take("graphHost", network.graphHost);
    members.take("learnMore", network.learnMore);
}

void takeFields(Members& members, Settings& settings) {
    members.take("links", settings.links);
    members.take("storePages", settings.storePages);
    members.take("products", settings.products);
    members.take("accounts", settings.accounts);
    members.take("analytics", settings.analytics);
    members.take("microblog", settings.microblog);
    members.take("socialNetwork", settings.socialNetwork);
    members.take("probeHosts", settings.probeHosts);
    members.take("pushSender", settings.pushSender);
}

/// An unknown key is refused: it is most likely a misspelt one, whose setting would silently stay empty.
template <typename Record>
void read(const SettingsNode& node, Record& record) {
    Members members{node.members()};
    takeFields(members, record);
    // This must follow takeFields, which empties the map of the known keys. Nested records are
    // read during that call, so a fault inside "links" is reported before an unknown key beside
    // it. Of several unknown keys, the first in sorted order is named.
    if (!members.unread.empty())
        members.unread.begin()->second.fail("is no known setting");
}

json parse(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text)
        throw Error(fmt::format("cannot read the settings file {}", file.string()));
    // The parser's own messages quote the file, which holds secrets.
    try {
        return json::parse(*text);
    } catch (const json::parse_error& error) {
        // The library counts bytes from 1 and gives the last one read, so the text before it is
        // one shorter. For an x that opens the second line after "{" and a line break, the byte is
        // 3, the two characters before it hold one break, and the line is 2.
        const auto line = 1 + std::ranges::count(std::string_view(*text).substr(0, error.byte - 1), '\n');
        throw Error(fmt::format("{}: line {} is not valid JSON", file.string(), line));
    } catch (const json::out_of_range&) {
        // A number such as 1e999, beyond the range of a double, arrives as this other exception
        // type, whose own message would quote it.
        throw Error(fmt::format("{}: a number is too large", file.string()));
    }
}

} // namespace

Settings::Product Settings::product(AppCode code) const {
    // Looking up with find adds no entry for an unlisted code. The result is a copy because such a
    // code has no stored product to refer to.
    const auto found = products.find(code);
    return found == products.end() ? Product{} : found->second;
}

Settings loadSettings(const std::filesystem::path& file) {
    Settings settings;
    // The parsed document is a temporary that lives until the end of this statement, so all
    // reading must finish within it; the settings hold copies of the texts.
    read(SettingsNode(parse(file), file.string() + ":"), settings);
    return settings;
}

} // namespace qdl
