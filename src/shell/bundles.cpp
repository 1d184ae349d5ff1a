// A bundle begins as a copy of another, and so shares every picture and loader that it keeps.
// Keys carry the name of the world that first had them: `moutonSound` is every world's cry.

#include "shell/bundles.h"

#include "worlds/worlds.h"

namespace tavi {
namespace {

using Keys = std::vector<std::string>;

/// The keys "stem", "stem2", "stem3" and so on, from `first` to `last`.
Keys series(std::string_view stem, int first, int last) {
    // Stays empty when `last` is below `first`; "carre" from 9 to 16 gives eight keys.
    Keys keys;
    for (int n = first; n <= last; ++n)
        keys.push_back(numberedKey(stem, n));
    return keys;
}

// Gathers the finished bundles in `bundles_`. Each world method leaves the base it is given
// untouched, adds its media to a copy and stores the result by name.
class Builder {
public:
    explicit Builder(const Context& context) : context_(context) {}

    // Callable only on a temporary, because it moves the map out of the builder.
    std::map<std::string, AssetBundle> build() && {
        const AssetBundle common = commonMedia();
        AssetBundle large = common; // For the boards of five by five.
        // The common media already hold the first eight squares, so these make sixteen.
        pictures(large, "stage/carre.png", series("carre", 9, 16));
        world1(common);
        world2(common);
        // Must follow `world2`, whose stored bundle it looks up.
        world3(common);
        world4(large);
        world5(large);
        world6(large);
        return std::move(bundles_);
    }

private:
    /// Each key gets a picture of its own, so that all can be shown at once.
    void pictures(AssetBundle& bundle, const std::string& file, const Keys& keys) const {
        for (const std::string& key : keys)
            bundle.set(key, std::make_shared<Picture>(context_.media, file));
    }

    void sound(AssetBundle& bundle, const std::string& file, const std::string& key) const {
        bundle.set(key, Sound(context_.loudspeaker, file));
    }

    // Starts no load: it puts a new loader under one key and the path under another. The path is
    // copied, so the bundle does not depend on the view it came from.
    void clip(AssetBundle& bundle, std::string_view path, const std::string& loaderKey,
              const std::string& pathKey) const {
        bundle.set(loaderKey, std::make_shared<ClipLoader>(context_));
        bundle.set(pathKey, std::string(path));
    }

    AssetBundle commonMedia() const;
    AssetBundle worldMedia(AssetBundle bundle, int world, const std::string& poster,
                           const std::string& cry) const;
    /// Keeps `bundle` for the world's stages 1 to 8 and, with a transition clip, for stage 9.
    void keep(int world, const AssetBundle& bundle);
    // The reference points into `bundles_`, so a caller can add what only the last stage needs. It
    // stays good when more bundles are inserted, as a map does not move its elements.
    AssetBundle& keepForLastStage(int world, AssetBundle bundle);

    void world1(const AssetBundle& common);
    void world2(const AssetBundle& common);
    void world3(const AssetBundle& common);
    void world4(const AssetBundle& large);
    void world5(const AssetBundle& large);
    void world6(const AssetBundle& large);

    const Context& context_;
    std::map<std::string, AssetBundle> bundles_;
};

AssetBundle Builder::commonMedia() const {
    AssetBundle bundle;
    // Declared as a string so that each literal is converted; two bare literals could not be
    // joined with `+`.
    for (const std::string key : {"fondChrono", "rememberToCat", "pad", "reset", "start", "perfect",
                                  "next", "commandRestart", "goToMenu", "reStart", "youLose"})
        pictures(bundle, "stage/" + key + ".png", {key});
    for (const std::string arrow : {"up", "down", "left", "right"}) {
        const std::string file = "stage/" + arrow + ".png";
        pictures(bundle, file, {arrow});
        // The factory can run after the builder is gone, so it holds the media by reference and
        // its own copy of `file`, but not `this`. Each call makes a new picture.
        bundle.set(arrow + "Class", PictureFactory([&media = context_.media, file] {
                       return std::make_unique<Picture>(media, file);
                   }));
    }
    // Up and down share one image file and right and left another, but each key still gets its own
    // picture.
    pictures(bundle, "stage/up2.png", {"up2", "down2"});
    pictures(bundle, "stage/right2ok.png", {"right2", "left2"});
    pictures(bundle, "stage/carre.png", series("carre", 1, 8));
    pictures(bundle, "stage/lose.png", {"loose"});
    // Worlds 1 and 2 share this token; the others put their own in its place.
    pictures(bundle, "world1/pictoTavi.png", {"pictoTavi"});

    sound(bundle, "ambiance.mp3", "ambianceSound");
    sound(bundle, "timer.mp3", "timerSound");
    sound(bundle, "bip.mp3", "bipSound");
    sound(bundle, "click.mp3", "clickSound");
    sound(bundle, "command.mp3", "commandSound");
    sound(bundle, "avancement2.mp3", "pasSound");
    sound(bundle, "win.mp3", "soundWin");
    sound(bundle, "loose.mp3", "looseSound");
    // No world method replaces this intro, so every bundle carries that of world 1, stage 1.
    clip(bundle, stageData(1, 1).introClip, "myurlDebut", "urlDebut");
    bundle.set("trans", 0.5);
    bundle.set("channel", SoundChannel());
    bundle.set("Komika", "KOMIKAX.TTF");
    return bundle;
}

// Takes the bundle by value, so the base stays free of this world's media when the next world
// copies it.
AssetBundle Builder::worldMedia(AssetBundle bundle, int world, const std::string& poster,
                                const std::string& cry) const {
    const std::string number = std::to_string(world), folder = "world" + number + "/";
    pictures(bundle, folder + "_" + number + "_1.png", {"map1_1"});
    // `numberedKey` adds no number for 1: world 1 reads `taviChrono.png`, world 3 reads
    // `taviChrono3.png`.
    pictures(bundle, folder + numberedKey("taviChrono", world) + ".png", {"taviChrono"});
    pictures(bundle, folder + numberedKey("reproduce", world) + ".png", {"reproduce"});
    pictures(bundle, folder + poster, {"jumanjeep"});
    if (world > 2)
        pictures(bundle, folder + "pictoTavi" + number + ".png", {"pictoTavi"});
    sound(bundle, cry, "moutonSound");
    // Both clips come from stage 1 and serve the whole world, except that `keepForLastStage`
    // replaces the win clip.
    clip(bundle, stageData(world, 1).winClip, "myLoaderWin", "urlMonkey");
    clip(bundle, stageData(world, 1).loseClip, "myLoaderLoose", "urlMonkeyL");
    return bundle;
}

void Builder::keep(int world, const AssetBundle& bundle) {
    // `world3` and `world4` look up names stored here as literals, so a name changed in the stage
    // data must be changed there too, or `at` throws.
    bundles_[stageData(world, 1).bundleName] = bundle;
    keepForLastStage(world, bundle);
}

AssetBundle& Builder::keepForLastStage(int world, AssetBundle bundle) {
    const StageData& last = stageData(world, stagesPerWorld);
    clip(bundle, last.winClip, "myLoaderWin", "urlMonkey");
    return bundles_[last.bundleName] = std::move(bundle);
}

// Does not use `keep`, because the stages of this world need different obstacles. From `bare` come
// one bundle with trees and one with walls; `assets1s7` is the trees with the three logs added.
void Builder::world1(const AssetBundle& common) {
    AssetBundle bare = worldMedia(common, 1, "jumanjeep.png", "singe.mp3");
    pictures(bare, "world1/cata.png", {"cat"});
    pictures(bare, "world1/barrieres.png", {"barriereSinge"});

    // Pictures added through `trees` go into the stored bundle, so `bare` is still without them
    // when the walls copy it.
    AssetBundle& trees = bundles_["assets1s1"] = bare;
    pictures(trees, "world1/arbre1.png", {"b11arbrePt", "b11arbrePt2"});
    pictures(trees, "world1/arbre2.png",
             {"a11arbrePt2a", "a11arbrePt2b", "a11arbrePt2c", "a11arbrePt2d"});
    pictures(trees, "world1/grandArbre.png",
             {"a11arbrePt3a", "a11arbrePt3b", "a11arbrePt3c", "a11arbrePt3d", "a11arbrePt3e"});

    // Written out, since `series` would leave the number off the first key.
    const Keys logs{"barriereH1", "barriereH2", "barriereH3"};
    AssetBundle& walls = bundles_["assets1s8"] = bare;
    pictures(walls, "world1/barriereH.png", logs);
    pictures(walls, "world1/barriereV.png",
             {"barriereV1", "barriereV2", "barriereV3", "barriereV4", "barriereV5"});
    (bundles_["assets1s7"] = trees).share(walls, logs);
    // `walls` is copied on the way in, so these two reach the last stage alone and bring its
    // upright barriers from five to seven.
    pictures(keepForLastStage(1, walls), "world1/barriereV.png", {"barriereV6", "barriereV7"});
}

void Builder::world2(const AssetBundle& common) {
    AssetBundle bundle = worldMedia(common, 2, "highvoltage.png", "mouton.mp3");
    pictures(bundle, "world2/sheep1a.png", {"sheep1"});
    pictures(bundle, "world2/sheep2a.png", {"sheep2"});
    pictures(bundle, "world2/barriereMouton.png", series("barriereMouton", 1, 2));
    pictures(bundle, "world2/grillage.png", series("grillage", 1, 4));
    pictures(bundle, "world2/briques.png", series("briques", 1, 5));
    pictures(bundle, "world2/crimH.png", series("crimH", 1, 7));
    pictures(bundle, "world2/crimeV.png", series("crimV", 1, 7));
    keep(2, bundle);
}

void Builder::world3(const AssetBundle& common) {
    AssetBundle bundle = worldMedia(common, 3, "sharkyourbooty.png", "pingouin5.mp3");
    pictures(bundle, "world3/ping1.png", {"sheep1"});
    pictures(bundle, "world3/ping2.png", {"sheep2"});
    pictures(bundle, "world3/barriere1.png", series("barrierePingouin", 1, 2));
    pictures(bundle, "world3/iceberg1.png", {"iceberg1", "iceberg4", "iceberg5"});
    pictures(bundle, "world3/iceberg2.png", {"iceberg2"});
    pictures(bundle, "world3/iceberg3.png", {"iceberg3"});
    pictures(bundle, "world3/glaceH.png", series("glaceH", 1, 2));
    pictures(bundle, "world3/glaceV.png", series("glaceV", 1, 3));
    // Takes crimH2 to crimH7 from world 2 and leaves out the unnumbered first key. `at` throws if
    // that bundle has not been stored yet.
    bundle.share(bundles_.at("assets2s3"), series("crimH", 2, 7));
    keep(3, bundle);
}

void Builder::world4(const AssetBundle& large) {
    AssetBundle bundle = worldMedia(large, 4, "fartrek.png", "cochons.mp3");
    // Worlds 2, 3, 5 and 6 also set `sheep2`; this one does not.
    pictures(bundle, "world4/cochon.png", {"sheep1"});
    pictures(bundle, "world4/barriere.png", series("barrierePingouin", 1, 2));
    pictures(bundle, "world4/meteore1.png", {"iceberg1", "iceberg2", "iceberg6"});
    pictures(bundle, "world4/meteore2.png", {"iceberg3", "iceberg4", "iceberg5"});
    pictures(bundle, "world4/pierresH.png", series("glaceH", 1, 8));
    pictures(bundle, "world4/pierresV.png", series("glaceV", 1, 8));
    keep(4, bundle);
    // Has to follow `keep`, which stores both bundles. Each line changes one of them: iceberg7 is
    // for stages 1 to 8, glaceV9 for stage 9.
    pictures(bundles_.at("assets4s1"), "world4/meteore2.png", {"iceberg7"});
    pictures(bundles_.at("assets4s9"), "world4/pierresV.png", {"glaceV9"});
}

void Builder::world5(const AssetBundle& large) {
    AssetBundle bundle = worldMedia(large, 5, "transeformer.png", "chiens.mp3");
    pictures(bundle, "world5/chien.png", {"sheep1", "sheep2"});
    pictures(bundle, "world5/barriere.png", series("barrierePingouin", 1, 2));
    pictures(bundle, "world5/trou1.png", {"trou1", "trou4"});
    pictures(bundle, "world5/trou2.png", {"trou2", "trou3"});
    pictures(bundle, "world5/herbeH.png", series("herbeH", 1, 6));
    pictures(bundle, "world5/herbeV.png", series("herbeV", 1, 6));
    keep(5, bundle);
}

void Builder::world6(const AssetBundle& large) {
    AssetBundle bundle = worldMedia(large, 6, "jokerrises.png", "elephants.mp3");
    pictures(bundle, "world6/elephant.png", {"sheep1", "sheep2"});
    pictures(bundle, "world6/barriere.png", series("barrierePingouin", 1, 2));
    pictures(bundle, "world6/podium.png", series("podium", 1, 3));
    pictures(bundle, "world6/ballon.png", series("ballon", 1, 3));
    pictures(bundle, "world6/drapeauH.png", series("drapeauH", 1, 7));
    pictures(bundle, "world6/drapeauV.png", series("drapeauV", 1, 7));
    // With nothing added afterwards, stage 9 differs from the others in its win clip alone.
    keep(6, bundle);
}

} // namespace

// The picture factories in the bundles refer to the context's media, which must therefore outlive
// the map.
std::map<std::string, AssetBundle> makeBundles(const Context& context) {
    return Builder(context).build();
}

} // namespace tavi
