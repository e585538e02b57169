#include "engine/Module.h"
#include "engine/net/module/HttpModule.h"

namespace engine {
namespace {

// The names stand without a call after them, so curl's checking macros leave them alone.
constexpr HttpModule MODULE{
    curl_global_init,      curl_global_cleanup,      curl_easy_init,     curl_easy_cleanup,
    curl_easy_setopt,      curl_easy_getinfo,        curl_easy_strerror, curl_share_init,
    curl_share_cleanup,    curl_share_setopt,        curl_multi_init,    curl_multi_cleanup,
    curl_multi_add_handle, curl_multi_remove_handle, curl_multi_perform, curl_multi_info_read,
    curl_multi_strerror,   curl_slist_free_all,
};

}  // namespace
}  // namespace engine

LUOPO_MODULE_ENTRY(http, engine::MODULE)
