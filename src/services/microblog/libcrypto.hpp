#pragma once

#include "platform/base/shared_library.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace qdl {

/// The functions of OpenSSL's libcrypto that we use. Only a post to a microblog needs them, so the library is loaded
/// by the first digest and not at every start.
class Libcrypto {
    SharedLibrary library_{"libcrypto.so.3"};

    SharedLibrary::Symbol find(const char* name) const { return library_.find(name); }

public:
    /// Loaded by the first call. Throws an Error if the library is not there.
    static const Libcrypto& get();

    decltype(&HMAC) hmac = find("HMAC");
    decltype(&EVP_sha1) sha1 = find("EVP_sha1");
    decltype(&EVP_EncodeBlock) encodeBlock = find("EVP_EncodeBlock");
    decltype(&RAND_bytes) randomBytes = find("RAND_bytes");
};

} // namespace qdl
