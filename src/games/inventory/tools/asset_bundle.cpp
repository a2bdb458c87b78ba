/*
 * Finds YAML assets in bundle folders and builds objects from them. A bundle holds only its folder
 * path, and each query goes to the current content. The test component fetches the manifest, the
 * dependencies and then its own bundle in a routine begun at start; LoadAsync has an effect only
 * after that has finished.
 */
#include "games/inventory/tools/asset_bundle.h"

#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/scene/schema.h"
#include "engine/system/files.h"

namespace korvanth {
namespace {

const std::string assetEnding = ".yaml";

// Returns its argument so that the check can sit inside the expression that builds a path or looks
// up an asset.
const std::string& checked(const std::string& name) {
    if (!files::isPlainName(name))
        throw std::runtime_error(fmt::format("\"{}\" is not a name within the bundles' folder", name));
    return name;
}

} // namespace

AssetBundle AssetBundle::fetch(const std::string& name) {
    AssetBundle bundle("streaming/Assetbundles/" + checked(name));
    // A folder without YAML assets counts as missing too.
    if (bundle.assetNames().empty())
        throw std::runtime_error(fmt::format("there is no bundle \"{}\"", name));
    return bundle;
}

std::vector<std::string> AssetBundle::assetNames() const {
    return Content::current().list(folder_, assetEnding);
}

const Node& AssetBundle::asset(const std::string& name) const {
    const Content& content = Content::current();
    return content.document(content.locate(Node::scalar(checked(name)), folder_, assetEnding));
}

void TEST_LoadAsset::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, manidestName, assetBundleName, assetName);
    KORVANTH_OPERATIONS(schema, &TEST_LoadAsset::LoadAsync);
}

Routine TEST_LoadAsset::fetchBundles() {
    // The manifest is copied, so the loop does not hold a reference into the content while the
    // routine is suspended.
    const Node manifest = AssetBundle::fetch(manidestName).asset("AssetBundleManifest");
    for (const Node& dependency : manifest.at(assetBundleName).items()) {
        // The result is dropped: the call serves to throw for a missing dependency, which ends the
        // routine before assetBundle is set.
        AssetBundle::fetch(dependency.text());
        co_await nextFrame();
    }
    assetBundle = AssetBundle::fetch(assetBundleName);
    for (const std::string& name : assetBundle->assetNames())
        Log::info("{}", name);
    Log::info("Completed!");
}

Routine TEST_LoadAsset::LoadAsync() {
    co_await nextFrame();
    if (!assetBundle)
        co_return;
    Object& created = Scenes::build(assetBundle->asset(assetName));
    created.setName(fmt::format("{}{}_Async", assetName, copySuffix));
}

} // namespace korvanth
