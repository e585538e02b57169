// Brings a folder of downloaded assets up to the version that a server offers (docs/update.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Files.h"
#include "engine/Signal.h"

namespace engine {

enum class UpdateCode {
    NO_LOCAL_MANIFEST = 0,
    MANIFEST_DOWNLOAD_FAILED = 1,
    MANIFEST_PARSE_ERROR = 2,
    /// The message is the download's size in bytes, as decimal text.
    NEW_VERSION_FOUND = 3,
    ALREADY_UP_TO_DATE = 4,
    PROGRESS = 5,
    ASSET_UPDATED = 6,
    ASSET_DOWNLOAD_FAILED = 7,
    UPDATE_FINISHED = 8,
    /// The storage folder could not be written.
    UPDATE_FAILED = 9,
    DECOMPRESSION_ERROR = 10,
    MD5_ERROR = 11,
};

struct UpdateEvent {
    UpdateCode code;
    std::string assetId;
    std::string message;
    /// Of the whole download, from 0 to 100; only with `PROGRESS`.
    double percent = 0;
};

/// Serves one check and the update that may follow; the first failure ends it. It may be destroyed
/// at any time, also by its own listener, which leaves the installed files as they were.
class Updater {
public:
    /// The asset id of events about the remote manifest itself.
    static constexpr std::string_view MANIFEST_ID = "@manifest";

    /// `localManifest` is the resource name of the shipped manifest.
    Updater(std::string localManifest, Path storage, std::string remoteManifestUrl);
    ~Updater();

    /// Events arrive on the frame loop, never inside a call to the updater.
    Signal<const UpdateEvent&> events;

    void checkUpdate();
    /// Downloads and installs, once, after `NEW_VERSION_FOUND`.
    void update();

    /// Each is empty until its manifest has been read.
    const std::string& getLocalVersion() const;
    const std::string& getRemoteVersion() const;

private:
    class Impl;
    std::shared_ptr<Impl> _impl;
    Subscription _poller;
};

}  // namespace engine
