/*
 * Runs the updater against a local HTTP server and a temporary bundle, then compares the files
 * left in the writable folder with the expected ones. A test ships a local version, serves a
 * manifest with its files, and calls run(), which takes one updater from its check to its last
 * event. The server answers on its own threads, so what it serves is guarded by a mutex. Installed
 * files carry over from one run() to the next within a test, and many cases build on that.
 */
#include <climits>
#include <mutex>
#include <thread>

#include <zip.h>

#include "engine/update/Updater.h"
#include "native/Crypto.h"
#include "tests/engine/WebTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using enum UpdateCode;
using Contents = std::map<std::string, std::string>;
constexpr auto SLOW = std::chrono::milliseconds(300);

class UpdaterTest : public WebTest {
protected:
    UpdaterTest() {
        server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // slowPath() locks the same non-recursive mutex, so it must be called before the lock
            // below. Sleeping without the lock lets other files be answered meanwhile.
            if (request.matches[1] == slowPath()) std::this_thread::sleep_for(SLOW);
            const std::lock_guard lock(_mutex);
            const auto file = _served.find(request.matches[1]);
            response.status = file == _served.end() ? 404 : 200;
            if (file != _served.end()) response.body = file->second;
        });
        listen();
        Files::getInstance().setBundlePath(_bundle.path());
        ship("1.2.3");
    }

    void ship(std::string_view version) {
        const nlohmann::json shipped{{"version", version}, {"assets", nlohmann::json::object()}};
        ASSERT_TRUE(writeFile(_bundle.path() / "shipped", shipped.dump()));
    }

    static std::string manifestOf(std::string_view version, const Contents& files) {
        auto assets = nlohmann::json::object();
        for (const auto& [path, content] : files) {
            assets[path] = {{"md5", nxq::md5(content)},
                            {"size", content.size()},
                            {"compressed", path.ends_with(".zip")}};
        }
        return nlohmann::json{{"version", version}, {"assets", assets}}.dump();
    }

    // Replaces everything served before, so a file left out answers 404. Manifest and files are
    // passed separately so that they can disagree; publish() derives one from the other.
    void serve(std::string manifest, Contents files = {}) {
        const std::lock_guard lock(_mutex);
        _served = std::move(files);
        _served["manifest"] = std::move(manifest);
    }

    /// Delays the answers for one file, so that an update can be cut off before it arrives.
    void slowDown(std::string path) {
        const std::lock_guard lock(_mutex);
        _slowPath = std::move(path);
    }

    std::string slowPath() {
        const std::lock_guard lock(_mutex);
        return _slowPath;
    }

    void publish(std::string_view version, const Contents& files) {
        serve(manifestOf(version, files), files);
    }

    std::string zipOf(const Contents& files) const {
        const Path file = _bundle.path() / "made.zip";
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [path, content] : files) {
            // The final 0 leaves the buffer with the caller, and libzip reads it on zip_close(),
            // so `files` must stay alive until then.
            auto* source = zip_source_buffer(archive, content.data(), content.size(), 0);
            const auto index = zip_file_add(archive, path.c_str(), source, 0);
            // Stored without compression, the content appears literally in the archive, where a
            // test can find and alter it.
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        }
        zip_close(archive);
        return readFile(file).value();
    }

    /// Accepts what is offered, and destroys the updater inside its last event.
    UpdateCode run(UpdateCode cutOffAt = UPDATE_FINISHED) {
        events.clear();
        auto updater = std::make_unique<Updater>("shipped", storage, url("/manifest"));
        // The cut-off matters just for PROGRESS and ASSET_UPDATED, as other codes after the offer
        // end the run anyway. The updater is destroyed while it is still emitting, so the handler
        // must not touch it after reset().
        const auto listening = updater->events.connect([&](const UpdateEvent& event) {
            events.push_back(event);
            if (event.code == NEW_VERSION_FOUND) return updater->update();
            const bool goesOn = event.code == PROGRESS || event.code == ASSET_UPDATED;
            if (!goesOn || event.code == cutOffAt) updater.reset();
        });
        updater->checkUpdate();
        // Waiting for open requests too keeps those of a cut-off update from running into the next
        // run().
        pollUntil([&] { return !updater && Http::getInstance().inFlight() == 0; });
        return events.back().code;
    }

    /// Everything in the writable folder but the updater's own papers.
    Contents installed() const {
        Contents files;
        // Walks the whole writable folder, so a file that escaped to just beside `storage` shows
        // up as "../x" and breaks the comparison.
        for (const auto& entry : fs::recursive_directory_iterator(writable())) {
            const std::string path = entry.path().lexically_relative(storage);
            if (path == "project.manifest" || path.starts_with("staging/res/")) continue;
            if (entry.is_regular_file()) files[path] = readFile(entry).value();
        }
        return files;
    }

    const Path storage = writable() / "update";
    std::vector<UpdateEvent> events;

private:
    TemporaryFolder _bundle;
    std::mutex _mutex;
    Contents _served;
    std::string _slowPath;
};

TEST_F(UpdaterTest, FollowsVersionsDownloadingOnlyWhatChanged) {
    publish("1.2.3", {});
    EXPECT_EQ(run(), ALREADY_UP_TO_DATE);

    const Contents first{{"res/a/logo 1.csb", "one"}, {"res/b", "two"}, {"res/c", "three"}};
    publish("1.2.9", first);
    EXPECT_EQ(run(), UPDATE_FINISHED);
    // The offer carries the bytes to download: 3 + 3 + 5.
    EXPECT_EQ(events.front().message, "11");
    EXPECT_EQ(installed(), first);
    std::erase_if(events, [](const auto& event) { return event.code != PROGRESS; });
    EXPECT_TRUE(std::ranges::is_sorted(events, {}, &UpdateEvent::percent));
    EXPECT_EQ(events.back().percent, 100);
    EXPECT_EQ(run(), ALREADY_UP_TO_DATE);

    const std::string zip = zipOf({{"res/d/e", "packed"}});
    // Newer than 1.2.9 only when the parts compare as numbers; as text it would sort lower.
    // "res/b" is unchanged and not counted, and "res/a", no longer listed, must disappear.
    publish("1.2.10", {{"res/b", "two"}, {"res/c", "3"}, {"res/more.zip", zip}});
    EXPECT_EQ(run(), UPDATE_FINISHED);
    EXPECT_EQ(events.front().message, std::to_string(1 + zip.size()));
    EXPECT_EQ(installed(), (Contents{{"res/b", "two"}, {"res/c", "3"}, {"res/d/e", "packed"}}));

    // The bundle now outranks the downloaded 1.2.10, whose files must go.
    ship("1.3.0");
    EXPECT_EQ(run(), ALREADY_UP_TO_DATE);
    EXPECT_EQ(installed(), Contents{});
}

TEST_F(UpdaterTest, RefusesMalformedManifestsAndPathsThatEscape) {
    std::vector<std::string> manifests{"", "[]", R"({"version": "2.0"})"};
    for (const char* version : {"7", "1.x", "1.2.", "-1.2"}) {
        manifests.push_back(manifestOf(version, {}));
    }
    // These climb out, are absolute, name a folder or lie outside "res/".
    for (const char* path : {"../x", "/tmp/x", "res/../../x", "res/..", "res/", "src/main"}) {
        manifests.push_back(manifestOf("2.0", {{path, "x"}}));
    }
    // A text, a negative number and one beyond the range of 64-bit integers.
    for (const nlohmann::json& size : nlohmann::json::array({"big", -1, 1e30})) {
        auto manifest = nlohmann::json::parse(manifestOf("2.0", {{"res/a", "x"}}));
        manifest["assets"]["res/a"]["size"] = size;
        manifests.push_back(manifest.dump());
    }
    for (const auto& manifest : manifests) {
        serve(manifest);
        EXPECT_EQ(run(), MANIFEST_PARSE_ERROR) << manifest;
    }
}

TEST_F(UpdaterTest, AFailureHalfWayLeavesTheOldFiles) {
    const Contents old{{"res/a", "old"}};
    publish("1.2.4", old);
    ASSERT_EQ(run(), UPDATE_FINISHED);
    // Passing the expected code as the cut-off changes nothing for errors, but stops the updater
    // at ASSET_UPDATED.
    const auto expectFailure = [&](UpdateCode code) {
        EXPECT_EQ(run(code), code);
        EXPECT_EQ(installed(), old);
    };

    const Contents next{{"res/a", "new"}, {"res/b", "new"}};
    // "wen" has the announced three bytes, so the hash alone can tell it from "new".
    serve(manifestOf("1.2.5", next), {{"res/a", "new"}, {"res/b", "wen"}});
    expectFailure(MD5_ERROR);
    // The right file, which the manifest says is larger: the next start would drop the update.
    auto larger = nlohmann::json::parse(manifestOf("1.2.5", next));
    larger["assets"]["res/b"]["size"] = 4;
    serve(larger.dump(), next);
    expectFailure(MD5_ERROR);
    serve(manifestOf("1.2.5", next), {{"res/a", "new"}});
    expectFailure(ASSET_DOWNLOAD_FAILED);
    // Fifteen bytes where three were announced count as a failed download, not as a hash mismatch.
    serve(manifestOf("1.2.5", next), {{"res/a", "new"}, {"res/b", "newer than said"}});
    expectFailure(ASSET_DOWNLOAD_FAILED);

    std::string flipped = zipOf({{"res/b", "content"}});
    // publish() hashes the archive after this change, so its MD5 matches and the damage shows only
    // against the checksum stored inside the archive.
    flipped[flipped.find("content")] = 'k';
    for (const std::string& zip : {std::string("no archive"), flipped, zipOf({{"../../x", "x"}}),
                                   zipOf({{writable() / "x", "x"}})}) {
        publish("1.2.5", {{"res/a", "new"}, {"res/b.zip", zip}});
        expectFailure(DECOMPRESSION_ERROR);
    }

    // Cut off after the first file, while the second is still on its way.
    publish("1.2.5", next);
    slowDown("res/b");
    expectFailure(ASSET_UPDATED);
    slowDown({});

    // "res/b" belonged to the abandoned 1.2.5 and must not turn up now.
    publish("1.2.6", {{"res/a", "old"}, {"res/c", "new"}});
    EXPECT_EQ(run(), UPDATE_FINISHED);
    EXPECT_EQ(installed(), (Contents{{"res/a", "old"}, {"res/c", "new"}}));
}

TEST_F(UpdaterTest, FinishesAnInstallationThatWasInterrupted) {
    const Contents files{{"res/a", "moved"}, {"res/b", "left"}};
    publish("1.2.4", files);
    ASSERT_EQ(run(), UPDATE_FINISHED);
    // Recreates a stop between two moves: "res/a" is in place, while "res/b" and the manifest
    // still wait in staging.
    fs::create_directories(storage / "staging/res");
    for (const char* path : {"res/b", "project.manifest"}) {
        fs::rename(storage / path, storage / "staging" / path);
    }
    EXPECT_EQ(run(), ALREADY_UP_TO_DATE);
    EXPECT_EQ(installed(), files);
}

TEST_F(UpdaterTest, ADamagedUpdateIsNotTrustedAndComesAgain) {
    const Contents files{{"res/a", "downloaded"}, {"res/d/b", "too"}};
    publish("1.2.4", files);
    struct Damage {
        const char* path;
        std::string content;  // "/" makes a folder.
        UpdateCode next = UPDATE_FINISHED;
    };
    // Damage to the installed update makes it download again; damage confined to staging leaves it
    // valid. "downloadex" is as long as "downloaded", so a size check would miss it.
    const Damage damages[] = {
        {"res/a", "download"},  // Cut off.
        {"res/a", "downloadex"},
        {"res/a", ""},
        {"res/a", "/"},
        {"res/a", "missing"},
        {"res/d", "a file in the folder's place"},
        {"project.manifest", manifestOf("1.2.4", files).substr(0, 40)},
        {"project.manifest", "\x07\xff{"},
        {"project.manifest", "/"},
        {"", "a file in the folder's place"},
        {"staging", "a file in the folder's place", ALREADY_UP_TO_DATE},
        {"staging/project.manifest", "/", ALREADY_UP_TO_DATE},
    };
    for (const auto& [path, content, next] : damages) {
        // Starts each case from a fresh installation, so that damages do not add up.
        fs::remove_all(storage);
        ASSERT_EQ(run(), UPDATE_FINISHED);
        const Path damaged = *path ? storage / path : storage;
        fs::remove_all(damaged);
        // The inner folder makes this one non-empty, so a plain fs::remove could not clear it.
        if (content == "/") fs::create_directories(damaged / "x");
        if (content != "/" && content != "missing") ASSERT_TRUE(writeFile(damaged, content));

        EXPECT_EQ(run(), next) << path << " " << content;
        EXPECT_EQ(installed(), files) << path << " " << content;
    }
}

TEST_F(UpdaterTest, ReportsWhatItCannotReachReadOrWrite) {
    // Nothing is served yet, so the manifest request gets a 404; this must come before publish().
    EXPECT_EQ(run(), MANIFEST_DOWNLOAD_FAILED);
    // One byte longer than a file name may be, so the file cannot be created.
    publish("1.2.4", {{"res/" + std::string(NAME_MAX + 1, 'a'), "x"}});
    EXPECT_EQ(run(), UPDATE_FAILED);
    ship("");
    EXPECT_EQ(run(), NO_LOCAL_MANIFEST);
}

}  // namespace
}  // namespace engine
