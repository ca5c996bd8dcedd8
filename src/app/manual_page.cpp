/*
 * Writes the manual page as one roff string, section by section, from a ManualPage and the app
 * table. The section builders pass their entries through item(), which gives options, apps, files
 * and keys the same tagged layout. Font marks such as \fB are added after the escaping, since
 * escaped() would turn their backslashes into visible text.
 */
#include "app/manual_page.hpp"

#include "app/app_table.hpp"
#include "build_settings.hpp"
#include "platform/base/ascii_case.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

/// Text that roff shows as it stands: a hyphen is not a place to break, and a backslash or a leading dot is no request.
std::string escaped(std::string_view text) {
    std::string plain;
    for (const char letter : text) {
        if (letter == '\\')
            plain += "\\e";
        else if (letter == '-')
            plain += "\\-";
        else
            plain += letter;
    }
    // A dot or quote that opens a line would be read as a request; \& prints nothing but takes its
    // place at the front.
    return plain.starts_with('.') || plain.starts_with('\'') ? "\\&" + plain : plain;
}

/// A tagged paragraph: the tag on its own line, then the text indented below it.
std::string item(std::string_view tag, std::string_view text) {
    // Pass `text` raw, since escaping it twice would show the marks themselves; `tag` must come
    // escaped already.
    return fmt::format(".TP\n{}\n{}\n", tag, escaped(text));
}

std::string optionsSection(const ManualPage& page) {
    std::string section = ".SH OPTIONS\n";
    for (const ManualOption& option : page.options) {
        const std::string value = option.value.empty() ? "" : fmt::format(" \\fI{}\\fR", escaped(option.value));
        std::string names = escaped(option.names);
        // Stepping two past each comma skips the ", " just written, so "a,b,c" becomes "a, b, c";
        // searching from the same comma again would find it forever.
        for (std::size_t comma = names.find(','); comma != std::string::npos; comma = names.find(',', comma + 2))
            names.replace(comma, 1, ", ");
        section += item(fmt::format("\\fB{}\\fR{}", names, value), option.help);
    }
    return section;
}

std::string appsSection() {
    std::string section = ".SH APPS\nEach app is a game of its own, chosen with \\fB\\-\\-app\\fR:\n";
    for (const AppRow& app : appTable())
        if (app.isPlayable)
            section += item(fmt::format("\\fB{}\\fR", escaped(spelling(app.code))), app.name);
    return section;
}

std::string filesSection(const ManualPage& page) {
    std::string section = ".SH FILES\n";
    for (const ManualFile& file : page.files)
        section += item(fmt::format("\\fI{}\\fR", escaped(file.path)), file.holds);
    return section;
}

std::string keysSection(const ManualPage& page) {
    std::string section = ".SH KEYS\n";
    for (const auto& [keys, use] : page.keys)
        section += item(fmt::format("\\fB{}\\fR", escaped(keys)), use);
    return section;
}

} // namespace

std::string roffOf(const ManualPage& page) {
    std::string roff =
        fmt::format(".TH {} 6 \"\" \"Quendral {}\" \"Games Manual\"\n", upperCase(page.program), build::version);
    // Drops closing full stops, so "Casual games." gives "Casual games". If the purpose holds
    // nothing but dots, npos + 1 wraps to 0 and leaves an empty text.
    const std::string_view purpose = page.purpose.substr(0, page.purpose.find_last_not_of('.') + 1);
    roff += fmt::format(".SH NAME\n{} \\- {}\n", escaped(page.program), escaped(purpose));
    roff += fmt::format(".SH SYNOPSIS\n.B {}\n[\\fIOPTIONS\\fR]\n", escaped(page.program));
    roff += optionsSection(page) + appsSection();
    if (!page.keys.empty())
        roff += keysSection(page);
    if (!page.files.empty())
        roff += filesSection(page);
    roff += ".SH EXIT STATUS\n"
            "0 when the game was closed, 1 when it failed, and 2 for a bad option, app code or settings file; "
            "then one line on standard error says why.\n";
    return roff;
}

} // namespace qdl
