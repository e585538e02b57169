/*
 * Makes a video by drawing each picture once and leaving motion, fades and encoding to ffmpeg.
 * `videoJob` checks the source and gathers layers and score at once; `encode` draws and runs
 * ffmpeg only when the job does. `filterGraph` refers to the pictures by number, so it depends on
 * the order in which `encode` adds the inputs.
 */
#include "tools/bake/Video.h"

#include "tools/bake/Canvas.h"
#include "tools/bake/Sound.h"

namespace bake {
namespace {

constexpr int FRAME_RATE = 30;
constexpr double FADE_SECONDS = 0.4;

/// Drawn once; ffmpeg moves it by its formulas of the time `t`.
struct Layer {
    Picture picture;
    std::string x;
    std::string y;
    double appear = 0;
};

struct Video {
    std::string place;
    std::string size;
    double seconds = 0;
    std::vector<Layer> layers;
    // At most one, since `videoJob` rejects a second sound.
    std::optional<Score> score;
};

std::string takeFormula(Element& picture, std::string_view name, std::string_view fallback) {
    std::string formula = picture.take(name);
    // The graph stands unquoted among arguments that are parted by spaces, so it must hold none
    // itself.
    std::erase(formula, ' ');
    // `filterGraph` puts the formula between single quotes, which keep commas as in "min(t,1)"
    // from ending the filter. A quote inside would close them early.
    if (formula.find_first_of("'\\") != formula.npos) {
        throw Error(picture.place, "{} is no formula", name);
    }
    return formula.empty() ? std::string(fallback) : formula;
}

Layer parseLayer(Element picture, const Folder& folder) {
    auto x = takeFormula(picture, "x", "W/2");
    auto y = takeFormula(picture, "y", "H/2");
    const double appear = picture.number("appear", 0);
    picture.take("appear");
    // The layer's image is saved where `addInput` says, not under this path.
    picture.set("path", "layer.png");
    return {Picture(std::move(picture), folder), std::move(x), std::move(y), appear};
}

std::string filterGraph(const Video& video) {
    auto graph = fmt::format("color=black:s={}:r={}:d={}", video.size, FRAME_RATE, video.seconds);
    // Each round names the result so far `below`, makes the layer from the next input, and lays it
    // on top. The single image is looped without end, so `shortest=1` lets the black background
    // set the duration.
    for (std::size_t input = 0; const Layer& layer : video.layers) {
        graph += fmt::format("[below];[{}]format=yuva420p,loop=-1:1", input++);
        if (layer.appear > 0) {
            // Fades the alpha alone, so the layer emerges over what lies below it. With `appear`
            // at 2 it is invisible until second 2 and full at 2.4.
            graph += fmt::format(",fade=in:st={}:d={}:alpha=1", layer.appear, FADE_SECONDS);
        }
        // Formulas place the layer's centre: at "W/2", a layer 200 wide in a video of 1280 starts
        // at 640 - 100 = 540.
        graph += fmt::format("[layer];[below][layer]overlay='({})-w/2':'({})-h/2':shortest=1",
                             layer.x, layer.y);
    }
    // The finished picture fades from and to black; a video of 10 seconds starts to fade out at
    // 9.6.
    return graph + fmt::format(",fade=in:d={0},fade=out:st={1}:d={0}", FADE_SECONDS,
                               video.seconds - FADE_SECONDS);
}

void encode(const Video& video, const Path& file) {
    Ffmpeg ffmpeg(video.place);
    for (const Layer& layer : video.layers) {
        Canvas(layer.picture).save(ffmpeg.addInput(fmt::format("-r {}", FRAME_RATE), ".png"));
    }
    // Must follow the pictures: added first, it would be input 0 and shift the number of every
    // layer.
    if (video.score) video.score->addAsInput(ffmpeg);
    ffmpeg.run(fmt::format("-filter_complex {} -t {} -c:v libx264 -preset veryfast -crf 21 "
                           "-pix_fmt yuv420p -f mp4",
                           filterGraph(video), video.seconds),
               file);
}

}  // namespace

Job videoJob(Element source, const Folder& folder) {
    source.allowOnly({"path", "width", "height", "seconds"});
    Video video{source.place, fmt::format("{}x{}", source.number("width"), source.number("height")),
                source.number("seconds")};
    // Taken before the loop moves the children away. It covers formulas, times and the score; the
    // pictures' recipes add what the folder brings into them.
    std::string recipe = toXml(source);
    for (auto& child : source.children) {
        if (child.tag == "picture") {
            video.layers.push_back(parseLayer(std::move(child), folder));
            recipe += video.layers.back().picture.recipe;
        } else if (child.tag == "sound" && !video.score) {
            video.score.emplace(child);
        } else {
            child.reject();
        }
    }
    return {source.require("path"), source.place, hashOf(recipe),
            [video = std::move(video)](const Path& file) { encode(video, file); }};
}

}  // namespace bake
