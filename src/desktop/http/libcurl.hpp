#pragma once

#include "platform/base/shared_library.hpp"

#include <curl/curl.h>

namespace qdl {

/// The functions of libcurl that we use. It brings some thirty libraries with it, which would slow every start and
/// fill megabytes although most runs make no request. So it is loaded by this class, and not linked. Making one throws
/// an Error if the library is not there.
class Libcurl {
    SharedLibrary library_{"libcurl.so.4"};

    SharedLibrary::Symbol find(const char* name) const { return library_.find(name); }

public:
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
