#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Camera2D;
class Entity;
class RenderDevice;
class Renderer;
class SortingGroup;
class SpriteAtlas;
class World;

/// The world's drawing service (`world.Service<RenderSystem>()`), run at the render stage of each
/// frame once a device is set. It clears to the main camera's background, draws every enabled
/// renderer on an active entity in sorting order (layer, then order, then creation; sorting
/// groups as units), then the overlays (the user interface), and ends the frame.
class RenderSystem : public WorldSystem {
  public:
    /// Draws above the world, in screen pixels; called in the order added.
    using Overlay = std::function<void(RenderDevice&)>;

    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    /// The device to draw on (not owned; must outlive its use here); nullptr stops drawing.
    void SetDevice(RenderDevice* device) { device_ = device; }
    RenderDevice* Device() const { return device_; }
    /// The atlas sprites come from (not owned); the shared default atlas unless set.
    void SetAtlas(const SpriteAtlas* atlas) { atlas_ = atlas; }
    const SpriteAtlas& Atlas() const;
    /// The first enabled camera, in the order they were enabled; nullptr when there is none.
    Camera2D* MainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

    /// Returns an id for RemoveOverlay.
    int AddOverlay(Overlay overlay);
    void RemoveOverlay(int id);
    /// Writes the next drawn frame to a PNG at `path` just before it is shown.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    /// Whether a frame ends with RenderDevice::EndFrame (default true). Off lets the caller read
    /// pixels or draw more before ending the frame itself.
    void SetEndsFrame(bool ends) { endsFrame_ = ends; }

    /// Frame stage 6: DrawFrame when there is a device.
    void Render() override;
    /// Draws one frame now on the device (which must be set).
    void DrawFrame();
    /// The registered renderers in drawing order (visible or not), as DrawFrame sorts them.
    std::vector<Renderer*> SortedRenderers() const;
    int RendererCount() const { return static_cast<int>(renderers_.size()); }

    // Registration, called by the components themselves.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void AddCamera(Camera2D& camera);
    void RemoveCamera(Camera2D& camera);
    void AddGroup(SortingGroup& group);
    void RemoveGroup(SortingGroup& group);

  private:
    /// One sorting level, (layer, order, creation) packed so that two integer comparisons
    /// order it: the sort compares keys tens of thousands of times a frame.
    struct Level {
        uint64_t layerOrder = 0;  ///< layer, then order, each biased from signed to unsigned
        uint64_t creation = 0;
        static Level Of(int layer, int order, uint64_t creation);
        bool operator==(const Level&) const = default;
        bool operator<(const Level& other) const {
            return layerOrder != other.layerOrder ? layerOrder < other.layerOrder : creation < other.creation;
        }
    };
    /// Sorting levels from the outermost group down to the renderer itself.
    struct SortKey {
        std::array<Level, 4> levels;
        int depth = 0;
        bool operator<(const SortKey& other) const;
    };
    struct Sorted {
        SortKey key;
        Renderer* renderer;
    };

    SortKey KeyOf(Renderer& renderer) const;
    /// A filter on the entities that carry a sorting group: false means surely none, so that the
    /// walk up every renderer's parents each frame rarely has to look an entity up in `groups_`.
    static size_t FilterBit(const Entity* entity);
    bool MayCarryGroup(const Entity* entity) const;
    void RebuildGroupFilter();
    void Sort(std::vector<Sorted>& out) const;

    World& world_;
    RenderDevice* device_ = nullptr;
    const SpriteAtlas* atlas_ = nullptr;
    /// The registered renderers, in the order of the last frame drawn (then added ones).
    std::vector<Renderer*> renderers_;
    std::vector<Camera2D*> cameras_;
    std::unordered_map<const Entity*, SortingGroup*> groups_;
    std::array<uint64_t, 4> groupFilter_{};  ///< one bit per FilterBit of an entity in groups_
    std::vector<std::pair<int, Overlay>> overlays_;
    int nextOverlay_ = 1;
    std::string screenshotPath_;
    bool endsFrame_ = true;
    std::vector<Sorted> scratch_;
};

}  // namespace engine
