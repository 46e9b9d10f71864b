// A synthetic busy factory floor, ticked headless and flat out at fixed 1/60 s frames, at 1x, 3x,
// 10x and 30x the bodies. Nx lays N copies of the 20 x 12 floor side by side, so the crowding (and
// so the overlaps per body) stays that of one floor and only the count grows.
//
// One floor: 40 static trigger pads (1.2 x 1.2) counting the enter and exit events they hear; 51
// walkers (circle trigger r 0.25) looping 6 random waypoints at 1 unit/s; 350 products always
// flying 0.5 s arcs between random points (tweens, no collider); 100 drops (circle trigger r 0.2)
// hopping to a nearby point every 3 s on a 0.8 s arc; 15 monsters (solid circles r 0.35) in 3
// walled pens at 2 units/s, bouncing; one chef (solid r 0.3) walking a square loop at 3 units/s.
//
// Usage: busy_floor_bench [--seed N] [--frames N] [--scales 1,3,10,30]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/sequence/Tween.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kFloorWidth = 20.0f;
constexpr float kFloorHeight = 12.0f;
constexpr int kPads = 40;
constexpr int kWalkers = 51;
constexpr int kProducts = 350;
constexpr int kDrops = 100;
constexpr int kPens = 3;
constexpr int kMonstersPerPen = 5;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;

long g_padEvents = 0;

// The floor's rectangle in world units; the pens take its top strip.
struct Tile {
    Vec2 origin;  ///< Lower-left corner.
    Vec2 RandomPoint(engine::Random& random) const {
        return origin + Vec2(random.Range(0.5f, kFloorWidth - 0.5f), random.Range(0.5f, kFloorHeight - 4.5f));
    }
    Vec2 Clamp(Vec2 p) const {
        return {std::clamp(p.x, origin.x + 0.5f, origin.x + kFloorWidth - 0.5f),
                std::clamp(p.y, origin.y + 0.5f, origin.y + kFloorHeight - 4.5f)};
    }
};

class PadCounter : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider&) override { ++g_padEvents; }
    void OnTriggerExit(engine::Collider&) override { ++g_padEvents; }
};

// Walks its waypoints in a loop by moving its transform, as guests and staff do.
class Walker : public engine::Component {
  public:
    explicit Walker(std::vector<Vec2> points) : points_(std::move(points)) {}
    void Update() override {
        engine::Transform& t = GetTransform();
        Vec2 p = t.Position().xy();
        float step = GetTime().DeltaTime() * 1.0f;
        while (step > 0) {
            const Vec2 to = points_[next_] - p;
            const float left = to.Length();
            if (left > step) {
                p = p + to * (step / left);
                break;
            }
            p = points_[next_];
            step -= left;
            next_ = (next_ + 1) % points_.size();
        }
        t.SetPosition(Vec3(p));
    }

  private:
    std::vector<Vec2> points_;
    size_t next_ = 0;
};

// Flies from arc to arc for ever: each landing starts the next flight.
class Product : public engine::Component {
  public:
    Product(Tile tile, engine::Random& random) : tile_(tile), random_(random) {}
    void Start() override { Fly(); }

  private:
    void Fly() {
        engine::Tweens(GetWorld())
            .Jump(GetEntity(), Vec3(tile_.RandomPoint(random_)), 1.0f, 1, 0.5f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { Fly(); });
    }
    Tile tile_;
    engine::Random& random_;
};

// Hops to a nearby point every 3 s on a 0.8 s arc, as a dropped ingredient does.
class Drop : public engine::Component {
  public:
    Drop(Tile tile, engine::Random& random, float phase) : tile_(tile), random_(random), wait_(phase) {}
    void Update() override {
        wait_ -= GetTime().DeltaTime();
        if (wait_ > 0) return;
        wait_ += 3.0f;
        const Vec2 to = tile_.Clamp(GetTransform().Position().xy() + random_.InsideUnitCircle() * 1.5f);
        engine::Tweens(GetWorld()).Jump(GetEntity(), Vec3(to), 0.6f, 1, 0.8f);
    }

  private:
    Tile tile_;
    engine::Random& random_;
    float wait_;
};

// Runs at a constant speed and turns back off whatever stopped it.
class Monster : public engine::Component {
  public:
    explicit Monster(Vec2 heading) : heading_(heading) {}
    void Awake() override { body_ = GetEntity().GetComponent<engine::Body>(); }
    void FixedUpdate() override {
        const Vec2 v = body_->Velocity();
        if (std::abs(v.x) < 0.5f * std::abs(heading_.x)) heading_.x = -heading_.x;
        if (std::abs(v.y) < 0.5f * std::abs(heading_.y)) heading_.y = -heading_.y;
        body_->SetVelocity(heading_);
    }

  private:
    Vec2 heading_;
    engine::Body* body_ = nullptr;
};

// Walks a square by velocity.
class Chef : public engine::Component {
  public:
    explicit Chef(Tile tile) {
        const Vec2 o = tile.origin;
        corners_ = {o + Vec2(2, 1.5f), o + Vec2(18, 1.5f), o + Vec2(18, 7), o + Vec2(2, 7)};
    }
    void Awake() override { body_ = GetEntity().GetComponent<engine::Body>(); }
    void FixedUpdate() override {
        const Vec2 to = corners_[next_] - body_->Position();
        if (to.Length() < 0.1f) next_ = (next_ + 1) % corners_.size();
        body_->SetVelocity((corners_[next_] - body_->Position()).Normalized() * 3.0f);
    }

  private:
    std::vector<Vec2> corners_;
    size_t next_ = 0;
    engine::Body* body_ = nullptr;
};

engine::Entity& Place(engine::World& world, const char* name, Vec2 at) {
    engine::Entity& e = world.CreateEntity(name);
    e.GetTransform().SetPosition(Vec3(at));
    return e;
}

void AddWall(engine::World& world, Vec2 center, Vec2 size) {
    Place(world, "Wall", center).AddComponent<engine::BoxCollider>(size);
}

void BuildPens(engine::World& world, const Tile& tile, engine::Random& random) {
    const float width = kFloorWidth / kPens;
    for (int p = 0; p < kPens; ++p) {
        const Vec2 lo = tile.origin + Vec2(width * static_cast<float>(p) + 0.3f, kFloorHeight - 3.7f);
        const Vec2 hi = lo + Vec2(width - 0.6f, 3.4f);
        const Vec2 mid = (lo + hi) * 0.5f;
        AddWall(world, {mid.x, lo.y}, {hi.x - lo.x, 0.2f});
        AddWall(world, {mid.x, hi.y}, {hi.x - lo.x, 0.2f});
        AddWall(world, {lo.x, mid.y}, {0.2f, hi.y - lo.y});
        AddWall(world, {hi.x, mid.y}, {0.2f, hi.y - lo.y});
        for (int m = 0; m < kMonstersPerPen; ++m) {
            const Vec2 at(random.Range(lo.x + 0.6f, hi.x - 0.6f), random.Range(lo.y + 0.6f, hi.y - 0.6f));
            engine::Entity& e = Place(world, "Monster", at);
            e.AddComponent<engine::Body>();
            e.AddComponent<engine::CircleCollider>(0.35f);
            const float angle = random.Range(0.0f, 6.2831853f);
            e.AddComponent<Monster>(Vec2(std::cos(angle), std::sin(angle)) * 2.0f);
        }
    }
}

void BuildTile(engine::World& world, const Tile& tile, engine::Random& random) {
    for (int i = 0; i < kPads; ++i) {
        engine::Entity& e = Place(world, "Pad", tile.RandomPoint(random));
        e.AddComponent<engine::BoxCollider>(Vec2(1.2f, 1.2f)).SetTrigger(true);
        e.AddComponent<PadCounter>();
    }
    BuildPens(world, tile, random);
    engine::Entity& chef = Place(world, "Chef", tile.origin + Vec2(2, 1.5f));
    chef.AddComponent<engine::Body>();
    chef.AddComponent<engine::CircleCollider>(0.3f);
    chef.AddComponent<Chef>(tile);
    for (int i = 0; i < kWalkers; ++i) {
        std::vector<Vec2> points;
        for (int k = 0; k < 6; ++k) points.push_back(tile.RandomPoint(random));
        engine::Entity& e = Place(world, "Guest", points.back());
        e.AddComponent<engine::Body>();
        e.AddComponent<engine::CircleCollider>(0.25f).SetTrigger(true);
        e.AddComponent<Walker>(std::move(points));
    }
    for (int i = 0; i < kDrops; ++i) {
        engine::Entity& e = Place(world, "Drop", tile.RandomPoint(random));
        e.AddComponent<engine::Body>();
        e.AddComponent<engine::CircleCollider>(0.2f).SetTrigger(true);
        e.AddComponent<Drop>(tile, random, random.Range(0.0f, 3.0f));
    }
    for (int i = 0; i < kProducts; ++i) {
        Place(world, "Product", tile.RandomPoint(random)).AddComponent<Product>(tile, random);
    }
}

struct Result {
    double mean, p50, p99;  ///< Milliseconds per frame.
    double eventsPerSecond;
    int contacts;  ///< Contacts and pairs tracked at the end, per floor.
};

Result Run(int scale, uint64_t seed, int frames) {
    engine::World world;
    engine::Random random(seed);
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(scale))));
    for (int i = 0; i < scale; ++i) {
        const Tile tile{
            {static_cast<float>(i % columns) * kFloorWidth, static_cast<float>(i / columns) * kFloorHeight}};
        BuildTile(world, tile, random);
    }
    for (int i = 0; i < kWarmUpFrames; ++i) world.Tick(kFrame);
    g_padEvents = 0;
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        world.Tick(kFrame);
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    Result r{};
    for (double m : ms) r.mean += m;
    r.mean /= static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    r.p50 = ms[ms.size() / 2];
    r.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    r.eventsPerSecond = static_cast<double>(g_padEvents) / (static_cast<double>(frames) * kFrame);
    r.contacts = world.Service<engine::PhysicsWorld>().ContactCount() / scale;
    return r;
}

std::vector<int> ParseScales(const char* text) {
    std::vector<int> out;
    for (const char* p = text; *p;) {
        out.push_back(std::max(1, std::atoi(p)));
        const char* comma = std::strchr(p, ',');
        if (!comma) break;
        p = comma + 1;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    int frames = 1200;
    std::vector<int> scales{1, 3, 10, 30};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--frames"))
            frames = std::max(10, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--scales"))
            scales = ParseScales(argv[i + 1]);
    }
    std::printf("busy floor, seed %llu, %d frames of 1/60 s after %d warm-up frames\n",
                static_cast<unsigned long long>(seed), frames, kWarmUpFrames);
    std::printf("%6s %10s %10s %10s %14s %16s %10s %15s\n", "scale", "mean ms", "p50 ms", "p99 ms",
                "ms per floor", "per floor vs 1x", "events/s", "contacts/floor");
    double perFloorAt1 = 0;
    for (int scale : scales) {
        const Result r = Run(scale, seed, frames);
        const double perFloor = r.mean / scale;
        if (perFloorAt1 == 0) perFloorAt1 = perFloor;
        std::printf("%5dx %10.4f %10.4f %10.4f %14.4f %16.2f %10.1f %15d\n", scale, r.mean, r.p50, r.p99,
                    perFloor, perFloor / perFloorAt1, r.eventsPerSecond, r.contacts);
    }
    return 0;
}
