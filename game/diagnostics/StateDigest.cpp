/*
 * Folds the player's record, the scene hierarchy and the game clock into one running hash, then
 * formats it as text. A single Hasher is passed by reference through both walks, so the order of
 * the steps is part of the result. RecordHasher is handed to the record's own Fields and follows
 * nested records and lists, while HashEntity recurses through the transforms. Adding, dropping or
 * reordering a hashed value changes the digest.
 */
#include "game/diagnostics/StateDigest.h"

#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"

namespace quill {

namespace {

/// 64-bit FNV-1a: tiny, no table, and the same on every platform.
class Hasher {
  public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 0x100000001B3ull;
        }
    }
    template <class T>
    void Value(const T& value) {
        // Arithmetic types only: a struct could bring padding bytes, which are no part of its
        // value. Bits count, not equality, so 0.0 and -0.0 hash differently.
        static_assert(std::is_arithmetic_v<T>);
        Bytes(&value, sizeof value);
    }
    void Text(std::string_view text) {
        // The length goes first to keep neighbours apart: "ab" then "c" would otherwise feed the
        // same bytes as "a" then "bc".
        Value(static_cast<uint64_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    uint64_t Result() const { return hash_; }

  private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

/// The visitor a record's `Fields` receives: each field's name and exact value.
struct RecordHasher {
    Hasher& hash;

    template <class T>
    void operator()(const char* name, T& field) {
        const std::string_view key(name);
        // Wall-clock identity, not play: two runs of the same session differ here.
        if (key == "_ID" || key == "_Name") return;
        hash.Text(key);
        Field(field);
    }

    // The range is dropped, so a changed limit alone leaves the digest as it was.
    template <class T, class Range>
    void operator()(const char* name, T& field, const Range&) {
        (*this)(name, field);
    }

    template <class T>
    void Field(T& field) {
        if constexpr (std::is_arithmetic_v<T>) {
            hash.Value(field);
        } else if constexpr (std::is_same_v<T, std::string>) {
            hash.Text(field);
        } else {
            Record(field);
        }
    }
    // Overload resolution prefers this one for vectors; the size marks where the list ends and the
    // next field begins.
    template <class T>
    void Field(std::vector<T>& list) {
        hash.Value(static_cast<uint64_t>(list.size()));
        for (T& element : list) Field(element);
    }
    template <class T>
    void Record(T& record) {
        record.Fields(*this);
    }
};

void HashEntity(Hasher& hash, const engine::Transform& transform) {
    const engine::Entity& entity = transform.GetEntity();
    hash.Text(entity.Name());
    hash.Value(static_cast<uint8_t>(entity.ActiveSelf()));
    const engine::Vec3 p = transform.LocalPosition();
    hash.Value(p.x);
    hash.Value(p.y);
    hash.Value(p.z);
    // The child count fixes the shape of the tree: the same entity as a child or as a sibling
    // gives different input.
    hash.Value(static_cast<uint64_t>(transform.ChildCount()));
    for (const engine::Transform* child : transform.Children()) HashEntity(hash, *child);
}

bool HasRecord() {
    return GM::Ins() && GM::DataManager().HasRecord();
}

}  // namespace

uint64_t StateDigest::Of(const engine::World& world) {
    Hasher hash;
    if (HasRecord()) {
        // A copy: the visitor's interface is the mapper's, which takes fields by reference.
        PlayerData record = DataManager::Player();
        RecordHasher visitor{hash};
        record.Fields(visitor);
    }
    for (const auto& scene : world.Scenes()) {
        hash.Text(scene->Name());
        for (const engine::Transform* root : scene->Roots()) HashEntity(hash, *root);
    }
    hash.Value(world.GetTime().GameTime());
    return hash.Result();
}

std::string StateDigest::Hex(uint64_t digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the last digit back, four bits at a time: 0x2F puts 'f' at index 15 and '2' at
    // 14, and the rest become '0'.
    for (int i = 15; i >= 0; --i, digest >>= 4) text[static_cast<size_t>(i)] = kDigits[digest & 0xF];
    return text;
}

std::string StateDigest::Line(const engine::World& world) {
    const double money = HasRecord() ? DataManager::Player().Money_ : 0;
    return engine::Format("state digest {0} (money {1}, game time {2} s)", Hex(Of(world)), money,
                          world.GetTime().GameTime());
}

}  // namespace quill
