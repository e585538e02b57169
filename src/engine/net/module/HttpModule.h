// What the HTTP module offers the engine: the functions of libcurl that it calls. libcurl links the
// libraries of every protocol and login scheme that it knows, thirty-odd in all, which would
// otherwise load with the program and slow every library loaded after them.
#pragma once

#include <string_view>

#include <curl/curl.h>

namespace engine {

struct HttpModule {
    static constexpr std::string_view NAME = "http";

    decltype(&curl_global_init) globalInit;
    decltype(&curl_global_cleanup) globalCleanup;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_share_init) shareInit;
    decltype(&curl_share_cleanup) shareCleanup;
    decltype(&curl_share_setopt) shareSetopt;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_strerror) multiStrerror;
    decltype(&curl_slist_free_all) slistFreeAll;
};

}  // namespace engine
