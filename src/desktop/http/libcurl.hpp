#pragma once

#include <curl/curl.h>

namespace qdl {

/// The functions of libcurl that we use. It brings some thirty libraries with it, which would slow every start and
/// fill megabytes although most runs make no request. So it is loaded by this class, and not linked.
class Libcurl {
    /// Turns into a pointer to any function.
    struct Symbol {
        void* address;

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }
    };

    Symbol find(const char* name) const;

    void* library_; ///< Never unloaded: a name look-up that was given up may still be running in it.

public:
    /// Throws an Error if the library is not there.
    Libcurl();

    decltype(&curl_easy_init) easyInit = find("curl_easy_init");
    decltype(&curl_easy_setopt) easySetopt = find("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetinfo = find("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyStrerror = find("curl_easy_strerror");
    decltype(&curl_easy_cleanup) easyCleanup = find("curl_easy_cleanup");

    decltype(&curl_slist_append) slistAppend = find("curl_slist_append");
    decltype(&curl_slist_free_all) slistFreeAll = find("curl_slist_free_all");

    decltype(&curl_multi_init) multiInit = find("curl_multi_init");
    decltype(&curl_multi_add_handle) multiAddHandle = find("curl_multi_add_handle");
    decltype(&curl_multi_perform) multiPerform = find("curl_multi_perform");
    decltype(&curl_multi_poll) multiPoll = find("curl_multi_poll");
    decltype(&curl_multi_wakeup) multiWakeup = find("curl_multi_wakeup");
    decltype(&curl_multi_info_read) multiInfoRead = find("curl_multi_info_read");
    decltype(&curl_multi_remove_handle) multiRemoveHandle = find("curl_multi_remove_handle");
    decltype(&curl_multi_cleanup) multiCleanup = find("curl_multi_cleanup");
};

} // namespace qdl
