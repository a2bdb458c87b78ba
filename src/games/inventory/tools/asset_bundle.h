// A bundle is a folder of YAML assets below `streaming/Assetbundles/` of the content. One bundle holds the manifest,
// which lists for every other bundle those that have to be fetched before it.
#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace korvanth {

class Node;

/// Names come from files, so one that would lead out of the folder throws, as a missing one does.
class AssetBundle {
public:
    static AssetBundle fetch(const std::string& name);

    std::vector<std::string> assetNames() const;
    const Node& asset(const std::string& name) const;

private:
    explicit AssetBundle(std::string folder) : folder_(std::move(folder)) {}

    std::string folder_;
};

/// Fetches a bundle after its dependencies, and creates objects from a template in it.
class TEST_LoadAsset : public Component {
public:
    std::string manidestName = "Assetbundles";
    std::string assetBundleName;
    std::string assetName = "Cube";
    /// Empty until it has been fetched.
    std::optional<AssetBundle> assetBundle;

    void describe(Schema& schema) override;
    void start() override { startRoutine(fetchBundles()); }

    Routine LoadAsync();

private:
    Routine fetchBundles();
};

} // namespace korvanth
