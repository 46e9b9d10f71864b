#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : world_(world) {}

RenderSystem::~RenderSystem() {
    // Components outlive nothing here, but a renderer freed later must not reach back into us.
    for (Renderer* r : renderers_) r->slot_ = -1;
}

const SpriteAtlas& RenderSystem::Atlas() const {
    return atlas_ ? *atlas_ : SpriteAtlas::Default();
}

int RenderSystem::AddOverlay(Overlay overlay) {
    overlays_.emplace_back(nextOverlay_, std::move(overlay));
    return nextOverlay_++;
}

void RenderSystem::RemoveOverlay(int id) {
    overlays_.erase(
        std::remove_if(overlays_.begin(), overlays_.end(), [id](const auto& o) { return o.first == id; }),
        overlays_.end());
}

void RenderSystem::Add(Renderer& renderer) {
    if (renderer.slot_ >= 0) return;
    renderer.slot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    if (renderer.slot_ < 0) return;
    // Order in this list does not matter (every frame sorts), so removal swaps with the last.
    Renderer* last = renderers_.back();
    renderers_[renderer.slot_] = last;
    last->slot_ = renderer.slot_;
    renderers_.pop_back();
    renderer.slot_ = -1;
}

void RenderSystem::AddCamera(Camera2D& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera2D& camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
}

void RenderSystem::AddGroup(SortingGroup& group) {
    groups_[&group.GetEntity()] = &group;
    const size_t bit = FilterBit(&group.GetEntity());
    groupFilter_[bit / 64] |= uint64_t{1} << (bit % 64);
}

void RenderSystem::RemoveGroup(SortingGroup& group) {
    auto found = groups_.find(&group.GetEntity());
    if (found != groups_.end() && found->second == &group) groups_.erase(found);
    RebuildGroupFilter();
}

size_t RenderSystem::FilterBit(const Entity* entity) {
    const auto p = reinterpret_cast<uintptr_t>(entity);
    return static_cast<size_t>((p >> 4) ^ (p >> 12)) % 256;
}

bool RenderSystem::MayCarryGroup(const Entity* entity) const {
    const size_t bit = FilterBit(entity);
    return ((groupFilter_[bit / 64] >> (bit % 64)) & 1) != 0;
}

void RenderSystem::RebuildGroupFilter() {
    groupFilter_ = {};
    for (const auto& [entity, group] : groups_) {
        const size_t bit = FilterBit(entity);
        groupFilter_[bit / 64] |= uint64_t{1} << (bit % 64);
    }
}

RenderSystem::Level RenderSystem::Level::Of(int layer, int order, uint64_t creation) {
    // Flipping the sign bit maps the ints onto unsigned values in the same order.
    const uint64_t l = static_cast<uint32_t>(layer) ^ 0x80000000u;
    const uint64_t o = static_cast<uint32_t>(order) ^ 0x80000000u;
    return {(l << 32) | o, creation};
}

bool RenderSystem::SortKey::operator<(const SortKey& other) const {
    const int shared = std::min(depth, other.depth);
    for (int i = 0; i < shared; ++i) {
        if (levels[i] != other.levels[i]) return levels[i] < other.levels[i];
    }
    return depth < other.depth;
}

RenderSystem::SortKey RenderSystem::KeyOf(Renderer& renderer) const {
    // Enclosing groups, innermost first; past the capacity only the outermost ones count.
    std::array<const SortingGroup*, 8> chain{};
    int found = 0;
    if (!groups_.empty()) {
        for (Entity* e = &renderer.GetEntity(); e && found < static_cast<int>(chain.size());
             e = e->Parent()) {
            if (!MayCarryGroup(e)) continue;
            auto it = groups_.find(e);
            if (it != groups_.end()) chain[found++] = it->second;
        }
    }
    SortKey key;
    const int groupLevels = std::min(found, static_cast<int>(key.levels.size()) - 1);
    for (int i = 0; i < groupLevels; ++i) {
        const SortingGroup* g = chain[found - 1 - i];
        key.levels[i] = Level::Of(g->SortingLayer(), g->SortingOrder(), g->CreationIndex());
    }
    key.levels[groupLevels] =
        Level::Of(renderer.SortingLayer(), renderer.SortingOrder(), renderer.CreationIndex());
    key.depth = groupLevels + 1;
    return key;
}

namespace {
/// Insertion sort that gives up after `maxMoves` element moves (false; `items` is then a
/// permutation of what it was, partly sorted). Cheap for a list that was sorted last frame and in
/// which only a few keys have changed since.
template <typename T, typename Less>
bool SortNearlySorted(std::vector<T>& items, size_t maxMoves, Less less) {
    size_t moves = 0;
    for (size_t i = 1; i < items.size(); ++i) {
        if (!less(items[i], items[i - 1])) continue;
        T item = std::move(items[i]);
        size_t j = i;
        do {
            items[j] = std::move(items[j - 1]);
            --j;
            ++moves;
        } while (j > 0 && less(item, items[j - 1]));
        items[j] = std::move(item);
        if (moves > maxMoves) return false;
    }
    return true;
}
}  // namespace

void RenderSystem::Sort(std::vector<Sorted>& out) const {
    out.clear();
    for (Renderer* r : renderers_) out.push_back({KeyOf(*r), r});
    // Every key ends with a creation index that no other renderer or group shares, so the order
    // is total and both sorts give the same result; the list is usually last frame's order.
    const auto less = [](const Sorted& a, const Sorted& b) { return a.key < b.key; };
    if (!SortNearlySorted(out, out.size() * 4, less)) std::sort(out.begin(), out.end(), less);
}

std::vector<Renderer*> RenderSystem::SortedRenderers() const {
    std::vector<Sorted> sorted;
    Sort(sorted);
    std::vector<Renderer*> out;
    for (const Sorted& s : sorted) out.push_back(s.renderer);
    return out;
}

void RenderSystem::Render() {
    if (device_) DrawFrame();
}

void RenderSystem::DrawFrame() {
    assert(device_ && "RenderSystem::DrawFrame needs a device");
    RenderDevice& device = *device_;
    Camera2D* camera = MainCamera();
    device.BeginFrame(camera ? camera->Background() : Color::Black());
    if (camera) {
        camera->SetScreenSize(device.OutputSize());
        const SpriteAtlas& atlas = Atlas();
        const RenderContext context{device, *camera, atlas, atlas.Texture(device), camera->Position()};
        Sort(scratch_);
        // The list keeps this frame's order, so that next frame's sort starts nearly done.
        for (size_t i = 0; i < scratch_.size(); ++i) {
            renderers_[i] = scratch_[i].renderer;
            renderers_[i]->slot_ = static_cast<int>(i);
        }
        for (const Sorted& s : scratch_) s.renderer->Draw(context);
    }
    // A snapshot, so that an overlay may remove itself or add another while it draws.
    const std::vector<std::pair<int, Overlay>> overlays = overlays_;
    for (const auto& [id, overlay] : overlays) overlay(device);
    if (!screenshotPath_.empty()) {
        device.SaveScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    if (endsFrame_) device.EndFrame();
}

}  // namespace engine
