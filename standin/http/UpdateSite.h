// The update server: a manifest as docs/update.md describes it, and the files that it lists.
#pragma once

#include "standin/http/HttpServer.h"

namespace standin {

class UpdateSite {
public:
    static constexpr std::string_view ROOT = "/update/";
    static constexpr std::string_view MANIFEST = "project.manifest";

    UpdateSite(std::filesystem::path res, const UpdateConditions& conditions)
        : _res(std::move(res)), _conditions(conditions) {}

    HttpResponse respond(const HttpRequest& request) const;

private:
    bool isArchived() const { return _conditions.archive || _conditions.brokenArchive; }
    std::map<std::string, std::string> downloads() const;
    std::string manifest() const;

    std::filesystem::path _res;
    const UpdateConditions& _conditions;
};

}  // namespace standin
