// How a journey bends the stand-in's behaviour, and what it can read back.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/Value.h"

namespace standin {

struct LoginConditions {
    /// The text of the status document: "open", "delayopen", "closed" or any other.
    std::string status = "open";
    /// "captcha" or "captcha_p": the answer to a form until its cookie has solved a captcha.
    std::string captcha;
    /// Stands in for the zone list `zn`. Server 0 is the game port.
    std::optional<std::string> zones;
    /// Names a game port on which nobody listens.
    bool deadGamePort = false;
    /// Answers the socket login with "logKO".
    bool refuseSocketLogin = false;
};

/// As it starts, the update server offers just what the client shipped with.
struct UpdateConditions {
    /// The remote version. While it is empty, the manifest is the shipped one.
    std::string version;
    /// The content of each changed file, by its path in the manifest ("res/hud/hud.png").
    std::map<std::string, std::string> files;
    /// Offers the files as one archive.
    bool archive = false;
    /// The files served do not match the manifest.
    bool badMd5 = false;
    /// Offers an archive that matches the manifest and cannot be unpacked.
    bool brokenArchive = false;
    /// Every request fails with status 503.
    bool unreachable = false;
};

struct Received {
    /// An extension command, "Login", "Logout", or the file name of an HTTP request: "start.xml",
    /// "newLogin.jsp", "captcha.jsp", "project.manifest", ...
    std::string command;
    /// The parameters or form fields, without the sequence number and secrets.
    nxq::Value params = nxq::Value::object();
    /// Set for an extension request: the extension's id, and the scenario of the sender.
    int extension = 0;
    std::string account;
};

/// How one request is treated.
struct Treatment {
    /// The reply's fields, or a text as the body of an HTTP reply. No handler runs.
    std::optional<nxq::Value> answer;
    /// Later requests on the same game connection wait behind it.
    std::chrono::milliseconds delay{};
    /// It is never handled or answered.
    bool withhold = false;
};

struct Script {
    /// Logs a request and takes the treatment that was set for it.
    Treatment admit(const Received& request);
    void note(std::string_view direction, std::string_view command, const nxq::Value& fields);

    LoginConditions login;
    UpdateConditions update;
    bool mute = false;
    /// Sees, and may change, each game message before it is sent: a reply or a push.
    std::function<void(const std::string& command, nxq::Value& fields)> bend;
    std::map<std::string, std::deque<Treatment>> treatments;

    std::vector<Received> received;
    std::vector<std::string> transcript;
    std::vector<std::string> faults;
};

}  // namespace standin
