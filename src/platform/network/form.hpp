#pragma once

#include "platform/network/http_transport.hpp"

#include <string_view>
#include <vector>

namespace qdl {

/// The keys and values of a query or a form, in order and not encoded. A key may come more than once.
using Form = std::vector<std::pair<std::string, std::string>>;

/// As "key=value&key=value".
std::string encodeForm(const Form& form);
/// A broken escape stays as it stands.
Form decodeForm(std::string_view text);
/// The first value of `key`; empty if there is none.
std::string valueIn(const Form& form, std::string_view key);

/// A POST of a form that is already encoded.
HttpRequest formPost(std::string link, std::string body);

struct FormFile {
    std::string field;
    std::string name;
    std::string contentType;
    std::string content;
};

/// A POST of a multipart form: the file, then the plain fields.
HttpRequest multipartPost(std::string link, const FormFile& file, const Form& fields);

} // namespace qdl
