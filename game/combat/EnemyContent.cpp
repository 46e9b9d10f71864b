/*
 * Turns the JSON of one zone into three checked monster kinds. The text is read into a ZoneFile
 * whose fields start at "absent" markers, Convert demands every key and resolves the behaviour
 * name, and CheckKind tests ranges, drop texts and sprite. ParseZone and LoadZone differ in how
 * they read and meet in Finish. The first problem ends the work and is returned as a message, and
 * the caller's kinds are replaced only after all three have passed.
 */
#include "game/combat/EnemyContent.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/render/SpriteAtlas.h"
#include "game/combat/DropStrings.h"
#include "game/core/ContentDir.h"

namespace quill {

namespace fs = std::filesystem;
using engine::JsonResult;

namespace {

// Must equal the number of names in kFiles, which DefaultZoneFile indexes after checking against
// this.
constexpr int kLineCount = 3;
using Kind = EnemyDatabase;

// The mapper leaves an absent key as it was, so each field starts at a value no file can hold.
constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();
constexpr int kMissingInt = INT_MIN;
// An empty text can't stand for "absent", because an empty specialDrop is valid and means no
// special drops.
const char* const kMissingText = "\x01";

// Fail("a.json", "normal.hp", "missing") reads "a.json: field normal.hp: missing".
JsonResult Fail(std::string_view source, std::string_view field, std::string_view message) {
    return {false, std::string(source) + ": field " + std::string(field) + ": " + std::string(message)};
}

// With an empty prefix the field stands alone, so CheckKind also works for a kind without a name.
std::string Join(std::string_view prefix, std::string_view field) {
    return prefix.empty() ? std::string(field) : std::string(prefix) + "." + std::string(field);
}

/// A kind as the file has it: the behaviour by name, every field able to tell "absent".
struct KindFile {
    std::string enemyBehaviorType = kMissingText;
    float hp = kMissing, atk = kMissing, duration = kMissing, idleTime = kMissing;
    float msNormal = kMissing, msStress = kMissing, atkStageDuration = kMissing;
    std::string dropAmount = kMissingText;
    std::string specialDrop = kMissingText;
    int IngredientID_ = kMissingInt;
    std::string sprite = kMissingText;

    // The quoted names are the file's keys and may differ from the members, as "_IngredientID"
    // does. A key added here also needs a row in Convert's table and a copy into the record.
    template <class V>
    void Fields(V& v) {
        v("enemyBehaviorType", enemyBehaviorType);
        v("hp", hp, Kind::kHitPoints);
        v("atk", atk, Kind::kAttack);
        v("duration", duration, Kind::kSeconds);
        v("idleTime", idleTime, Kind::kSeconds);
        v("msNormal", msNormal, Kind::kSpeed);
        v("msStress", msStress, Kind::kSpeed);
        v("atkStageDuration", atkStageDuration, Kind::kSeconds);
        v("dropAmount", dropAmount);
        v("specialDrop", specialDrop);
        v("_IngredientID", IngredientID_, Kind::kLineId);
        v("sprite", sprite);
    }
};

// A kind left out of the file keeps all its markers, which Convert reports as one missing kind.
struct ZoneFile {
    KindFile normal, golden, merchant;

    template <class V>
    void Fields(V& v) {
        v("normal", normal);
        v("golden", golden);
        v("merchant", merchant);
    }
};

// Names must match exactly, case included; on false `out` is left alone.
bool BehaviorFromName(std::string_view name, EnemyBehaviorType& out) {
    if (name == "Neutral")
        out = EnemyBehaviorType::Neutral;
    else if (name == "Unstable")
        out = EnemyBehaviorType::Unstable;
    else if (name == "Danger")
        out = EnemyBehaviorType::Danger;
    else
        return false;
    return true;
}

/// Presence of every key, then the file's form turned into the record.
JsonResult Convert(std::string_view source, std::string_view kindName, const KindFile& in,
                   EnemyDatabase& out) {
    // NaN is unequal even to itself, so the float fields need isnan where the others can be
    // compared.
    const std::pair<const char*, bool> present[] = {
        {"enemyBehaviorType", in.enemyBehaviorType != kMissingText},
        {"hp", !std::isnan(in.hp)},
        {"atk", !std::isnan(in.atk)},
        {"duration", !std::isnan(in.duration)},
        {"idleTime", !std::isnan(in.idleTime)},
        {"msNormal", !std::isnan(in.msNormal)},
        {"msStress", !std::isnan(in.msStress)},
        {"atkStageDuration", !std::isnan(in.atkStageDuration)},
        {"dropAmount", in.dropAmount != kMissingText},
        {"specialDrop", in.specialDrop != kMissingText},
        {"_IngredientID", in.IngredientID_ != kMissingInt},
        {"sprite", in.sprite != kMissingText},
    };
    bool any = false;
    // Nothing present means the whole kind is missing and gets one message. Otherwise the first
    // gap in table order is named: a kind holding only "hp" fails on "enemyBehaviorType".
    for (const auto& [field, isPresent] : present) any = any || isPresent;
    if (!any) return Fail(source, kindName, "missing (a monster kind is an object with every field)");
    for (const auto& [field, isPresent] : present) {
        if (!isPresent) return Fail(source, Join(kindName, field), "missing");
    }
    // Filled locally, so a bad behaviour name leaves `out` unchanged.
    EnemyDatabase kind;
    if (!BehaviorFromName(in.enemyBehaviorType, kind.enemyBehaviorType)) {
        return Fail(source, Join(kindName, "enemyBehaviorType"),
                    "\"" + in.enemyBehaviorType + "\" is not \"Neutral\", \"Unstable\" or \"Danger\"");
    }
    kind.hp = in.hp;
    kind.atk = in.atk;
    kind.duration = in.duration;
    kind.idleTime = in.idleTime;
    kind.msNormal = in.msNormal;
    kind.msStress = in.msStress;
    kind.atkStageDuration = in.atkStageDuration;
    kind.dropAmount = in.dropAmount;
    kind.specialDrop = in.specialDrop;
    kind.IngredientID_ = in.IngredientID_;
    kind.sprite = in.sprite;
    out = std::move(kind);
    return {};
}

JsonResult CheckSpecialDrops(std::string_view source, const std::string& field, const std::string& text) {
    int total = 0;
    // The entries are views into `text` and own no characters.
    const std::vector<std::string_view> entries = DropStrings::SplitEntries(text);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Counted from 0: the second entry is reported as specialDrop[1].
        const std::string where = field + "[" + std::to_string(i) + "]";
        SpecialDrop drop;
        std::string error;
        if (!DropStrings::ParseSpecialDrop(entries[i], drop, error)) return Fail(source, where, error);
        if (!DropStrings::IsKnownKind(drop.kind)) {
            return Fail(
                source, where,
                "kind \"" + drop.kind + "\" is not \"BuffAtk\", \"BuffMs\", \"Diamond\" or \"Money\"");
        }
        total += drop.rate;
    }
    // All entries share one roll, so their rates may not exceed 100 together:
    // "Diamond_5_60,Money_10_40" just passes, while 60 and 50 make 110 and are refused, though
    // each is valid alone.
    if (total > DropStrings::kMaxRate)
        return Fail(source, field, "the rates add up to " + std::to_string(total) + ", above 100");
    return {};
}

}  // namespace

fs::path EnemyContent::DefaultZoneFile(int zoneId) {
    static const char* const kFiles[] = {"jelly.json", "caramel.json", "ice_cream.json"};
    // Zones count from 1: zone 1 is jelly.json and zone 3 ice_cream.json, while 0 or 4 gives an
    // empty path.
    if (zoneId < 1 || zoneId > kLineCount) return {};
    return ContentDir() / "enemies" / kFiles[zoneId - 1];
}

JsonResult EnemyContent::CheckKind(std::string_view source, std::string_view field,
                                   const EnemyDatabase& kind) {
    if (JsonResult ranges = engine::Json::CheckRanges(kind); !ranges) {
        // The check names the field from the kind itself: put the kind's own name before it.
        constexpr std::string_view kField = "field ";
        std::string error = ranges.error;
        // rfind with position 0 is a starts-with test. For the kind "normal", "field hp: ..."
        // becomes "field normal.hp: ..."; an error of another form is kept as it is.
        if (!field.empty() && error.rfind(kField, 0) == 0)
            error.insert(kField.size(), std::string(field) + ".");
        return {false, std::string(source) + ": " + error};
    }
    // Wanted only by the parser's signature. The record keeps the text, which is parsed again when
    // drops are made.
    int min = 0;
    int max = 0;
    std::string error;
    if (!DropStrings::ParseDropAmount(kind.dropAmount, min, max, error))
        return Fail(source, Join(field, "dropAmount"), error);
    if (JsonResult r = CheckSpecialDrops(source, Join(field, "specialDrop"), kind.specialDrop); !r) return r;
    // Tested before the atlas lookup so that an empty id gets its own message.
    if (kind.sprite.empty()) return Fail(source, Join(field, "sprite"), "missing sprite id");
    if (engine::SpriteAtlas::IdOf(kind.sprite) < 0)
        return Fail(source, Join(field, "sprite"), "\"" + kind.sprite + "\" is not a sprite of the atlas");
    return {};
}

namespace {

/// The checks after the file's JSON has been read.
JsonResult Finish(std::string_view source, const ZoneFile& file, EnemyKinds& out) {
    // The order counts: converted[0], [1] and [2] are handed out below as normal, golden and
    // merchant.
    const std::pair<const char*, const KindFile*> kinds[] = {
        {"normal", &file.normal}, {"golden", &file.golden}, {"merchant", &file.merchant}};
    EnemyDatabase converted[3];
    for (size_t i = 0; i < 3; ++i) {
        if (JsonResult r = Convert(source, kinds[i].first, *kinds[i].second, converted[i]); !r) return r;
        if (JsonResult r = EnemyContent::CheckKind(source, kinds[i].first, converted[i]); !r) return r;
    }
    // Reached only when every kind has passed, so a failed load leaves the old kinds in `out`.
    // Monsters share ownership of their record, so one already running keeps the old record after
    // a reload.
    out.normal = std::make_shared<const EnemyDatabase>(std::move(converted[0]));
    out.golden = std::make_shared<const EnemyDatabase>(std::move(converted[1]));
    out.merchant = std::make_shared<const EnemyDatabase>(std::move(converted[2]));
    return {};
}

}  // namespace

JsonResult EnemyContent::ParseZone(std::string_view text, std::string_view sourceName, EnemyKinds& out) {
    ZoneFile file;
    if (JsonResult read = engine::Json::Read(text, file); !read) {
        // The reader is given only the text, so the source name is put in front here.
        read.error = std::string(sourceName) + ": " + read.error;
        return read;
    }
    return Finish(sourceName, file, out);
}

JsonResult EnemyContent::LoadZone(const fs::path& file, EnemyKinds& out) {
    ZoneFile read;
    // The reader knows the path here, and its error is passed on unchanged.
    if (JsonResult result = engine::Json::ReadFile(file, read); !result) return result;
    return Finish(file.string(), read, out);
}

}  // namespace quill
