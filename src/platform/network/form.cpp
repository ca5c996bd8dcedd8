/*
 * Writes and reads URL-encoded forms, and builds the POST requests that carry them or a file with
 * plain fields. Decoding undoes encoding except for pairs with an empty key, which it drops.
 * Multipart contents are not escaped, so they rely on a boundary that occurs in none of the parts.
 */
#include "platform/network/form.hpp"

#include "platform/network/percent_encoding.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace qdl {
namespace {

/// Escapes what would end a quoted name or its header.
std::string inQuotes(std::string_view name) {
    // A quote becomes %22 and a line feed %0A; the rest stays, a percent sign included.
    std::string text;
    for (const char character : name)
        text += std::string_view("\"\r\n").find(character) == std::string_view::npos ? std::string(1, character)
                                                                                     : percentEncode({&character, 1});
    return '"' + text + '"';
}

std::string boundaryFor(const std::vector<std::string>& parts) {
    // Counts up from 0 until no part contains the candidate, as a boundary inside a file's content
    // would end that part early. Finite parts can hold only so many candidates, so the loop ends.
    for (int attempt = 0;; ++attempt) {
        std::string boundary = fmt::format("quendral-form-{}-part", attempt);
        if (std::ranges::none_of(parts, [&](const auto& part) { return part.find(boundary) != std::string::npos; }))
            return boundary;
    }
}

} // namespace

std::string encodeForm(const Form& form) {
    std::string text;
    // Even an empty key and value add "=", so `text` is empty for the first pair alone.
    for (const auto& [key, value] : form)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", percentEncode(key), percentEncode(value));
    return text;
}

Form decodeForm(std::string_view text) {
    Form form;
    // Split before decoding, so that an escaped "&" or "=" stays in its value: "a=1%262&=3&b"
    // gives a with "1&2" and b with an empty value.
    for (const auto piece : std::views::split(text, '&')) {
        const std::string_view pair(piece.begin(), piece.end());
        const auto key = pair.substr(0, pair.find('='));
        if (!key.empty())
            form.emplace_back(percentDecode(key), percentDecode(pair.substr(std::min(key.size() + 1, pair.size()))));
    }
    return form;
}

std::string valueIn(const Form& form, std::string_view key) {
    const auto found = std::ranges::find(form, key, &Form::value_type::first);
    return found == form.end() ? "" : found->second;
}

HttpRequest formPost(std::string link, std::string body) {
    return {std::move(link), "POST", {{"Content-Type", "application/x-www-form-urlencoded"}}, std::move(body)};
}

HttpRequest multipartPost(std::string link, const FormFile& file, const Form& fields) {
    std::vector parts{fmt::format("name={}; filename={}\r\nContent-Type: {}\r\n\r\n{}", inQuotes(file.field),
                                  inQuotes(file.name), file.contentType, file.content)};
    for (const auto& [key, value] : fields)
        parts.push_back(fmt::format("name={}\r\n\r\n{}", inQuotes(key), value));

    // Chosen once all parts are complete, since names and field values count as well as the file.
    const std::string boundary = boundaryFor(parts);
    std::string body;
    for (const std::string& part : parts)
        body += fmt::format("--{}\r\nContent-Disposition: form-data; {}\r\n", boundary, part);
    body += fmt::format("--{}--\r\n", boundary);
    return {std::move(link), "POST", {{"Content-Type", "multipart/form-data; boundary=" + boundary}}, std::move(body)};
}

} // namespace qdl
