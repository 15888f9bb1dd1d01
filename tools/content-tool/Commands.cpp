/*
 * Works out changes to the game's content and returns them in an Outcome, as new file texts or as
 * a report; nothing is stored here. Commands that change JSON go through Edit, which parses a file
 * as it is written and keeps the order of its keys, while the numbers they put in come mostly from
 * assets loaded in full. SetHeroData and SetEnemyData share SetStats for the stat assets.
 * CopyLevelLayout is the one command that rewrites XML.
 */
#include "tools/content-tool/Commands.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "data/tables/Campaign.h"
#include "data/tables/ConfigDataManager.h"
#include "fighters/dormant/CheckAnimMiss.h"
#include "menus/campaign/SelectLevelGroup.h"
#include "menus/campaign/SelectLevelNode.h"
#include "platform/resources/Asset.h"
#include "platform/resources/Content.h"
#include "platform/scene/Prefab.h"

namespace vq::tool {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kDamagePerGrade = 1.5f;

/// One row of a sheet: what a hero of a grade starts with.
struct HeroHitData {
    static void describe(Schema<HeroHitData>& schema) { VQ_FIELDS(rank, hp, hits); }

    ERank rank{};
    int hp = 0;
    std::vector<int> hits;
};

/// Changes a JSON asset as it is written, without what it extends.
template <class Change>
void Edit(Outcome& outcome, const std::string& asset, Change change) {
    const std::string file = asset + ".json";
    Json json = Json::parse(Shared<Content>().Read(file), nullptr, true, /*ignore_comments=*/true);
    change(json);
    // Edit starts from the stored content, not from the outcome, so a second Edit of the same
    // asset in one command would replace the first one's text. All changes to an asset belong in
    // one call.
    outcome.files[file] = json.dump(2) + "\n";
}

void SetStats(Outcome& outcome, const std::string& asset, int hp, const std::vector<int>& damage) {
    // The hits are counted in the loaded asset, because the file itself may list fewer than it
    // inherits. The smaller count wins: five damages for an asset with three hits write three.
    const int hits = std::min(Count(damage), Count(CharacterInfo::Load(asset).hitDataList));
    Edit(outcome, asset, [&](Json& stats) {
        stats["maxHP"] = hp;
        stats["dameScale"] = 1;
        Json& list = stats["hitDataList"];
        // The list may be an array or an object keyed by position, such as "0" and "1". When the
        // file has none, the lookup yields null, which the first write by key turns into an
        // object, so only the changed fields are added.
        for (int i = 0; i < hits; ++i) (list.is_array() ? list[i] : list[std::to_string(i)])["dame"] = damage[i];
    });
}

std::string NameOf(const std::string& file) {
    return std::filesystem::path(file).stem();
}

}  // namespace

Outcome SetBaseHits(Arguments sheet) {
    const auto rows = LoadAsset<std::vector<HeroHitData>>(sheet[0]);
    Outcome outcome;
    Edit(outcome, sheet[0], [&](Json& json) {
        for (int i = 1; i < Count(rows); ++i) {
            // The exponent is the distance in grade, not in rows, so the rows may skip grades. A
            // grade below the first row's gives a factor under 1.
            const float factor = std::pow(kDamagePerGrade, float(int(rows[i].rank) - int(rows[0].rank)));
            LogDebug("------------->>{0}", factor);
            // A row with fewer hits than the first grows to the same number; surplus hits of a
            // longer row keep their values.
            for (int j = 0; j < Count(rows[0].hits); ++j) json[i]["hits"][j] = ToInt(factor * float(rows[0].hits[j]));
        }
    });
    return outcome;
}

Outcome SetHeroData(Arguments sheet) {
    const auto rows = LoadAsset<std::vector<HeroHitData>>(sheet[0]);
    Outcome outcome;
    for (const HeroDataRecord& hero : ConfigDataManager::configHeroData().records) {
        // The first row with the hero's first grade is used, and a hero whose grade has no row is
        // left out of the outcome.
        const auto row = std::ranges::find(rows, hero.ranks.at(0), &HeroHitData::rank);
        if (row != rows.end()) SetStats(outcome, "CharacterInfo/Hero/" + hero.levelData, row->hp, row->hits);
    }
    return outcome;
}

Outcome SetEnemyData(Arguments assets) {
    const CharacterInfo baseInfo = CharacterInfo::Load(assets[0]);
    std::vector<int> damage;
    for (const HitData& hit : baseInfo.hitDataList) damage.push_back(hit.dame);
    Outcome outcome;
    for (const std::string& asset : assets.subspan(1)) SetStats(outcome, asset, baseInfo.maxHP, damage);
    return outcome;
}

Outcome SetIconLevel(Arguments pictures) {
    Outcome outcome;
    Edit(outcome, "DataTable/Campaign", [&](Json& campaign) {
        for (int chapter = 0; chapter < Count(Chapters()); ++chapter) {
            for (const int charId : Chapters()[chapter].enemyIds) {
                // Three pictures cover the enemy rows 0 to 2. A chapter with none of these enemies
                // is skipped before its JSON is touched.
                if (!InRange(charId, pictures)) continue;
                // The index comes from the loaded chapters and is used on the file's own array, so
                // both must have the same order.
                campaign["chapters"][chapter]["icons"][std::to_string(charId)] =
                    Sprite::FromText(pictures[charId]).path;
            }
        }
    });
    return outcome;
}

Outcome NameEnemies(Arguments) {
    Outcome outcome;
    Edit(outcome, "DataTable/ConfigFighter", [](Json& table) {
        int number = 0;
        for (Json& row : table["records"]) {
            // The number goes up here and is reused on the next line, so this order matters: the
            // first row becomes ENEMY 1 and E1.
            row["name_show"] = fmt::format("ENEMY {0}", ++number);
            row["level_data"] = fmt::format("E{0}", number);
        }
    });
    return outcome;
}

Outcome NameTalents(Arguments) {
    Outcome outcome;
    Edit(outcome, "DataTable/ConfigTalentData", [](Json& table) {
        for (Json& node : table["talentDatas"]) {
            // This must be a copy: ordered_json keeps an object's members in a vector, and adding
            // a name can move them, which would leave a reference to the talent dangling.
            const Json talent = node["talent"];
            node["name"] = talent;
        }
    });
    return outcome;
}

Outcome ListPoolEntries(Arguments folder) {
    std::vector<std::string> names;
    for (const std::string& file : Shared<Content>().List(folder[0], ".xml")) names.push_back(NameOf(file));
    // A pool answers with the first name that contains the one asked for, so the short ones go first.
    std::ranges::stable_sort(names, {}, &std::string::size);
    Outcome outcome;
    for (const std::string& name : names) outcome.report += fmt::format("<uIPoolObjects name=\"{}\"/>\n", name);
    return outcome;
}

Outcome CopyLevelLayout(Arguments maps) {
    std::string stops;
    for (const Ref<SelectLevelNode>& node : InstantiateInactive({maps[0]}).Get<SelectLevelGroup>().levelNodes) {
        // Nodes at 10 20 and 30 40 become "10 20, 30 40", in the order of levelNodes.
        stops += fmt::format("{}{} {}", stops.empty() ? "" : ", ", node->object().at.x, node->object().at.y);
    }
    const std::string file = maps[1] + ".xml";
    pugi::xml_document document;
    // By default pugixml drops comments, so they are asked for here to survive into the new text.
    if (!document.load_string(Shared<Content>().Read(file).c_str(), pugi::parse_default | pugi::parse_comments)) {
        throw ContentError(file + ": malformed");
    }
    // Appending does not replace an attribute of the same name, so without the removal the element
    // would carry stops twice.
    document.document_element().remove_attribute("stops");
    document.document_element().append_attribute("stops") = stops.c_str();
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return {.files = {{file, text.str()}}};
}

Outcome FindAnimation(Arguments animation) {
    std::map<std::string, CharacterInfo> assets;
    for (const std::string& file : Shared<Content>().List("CharacterInfo", ".json")) {
        // The key is the bare file name without its folder, so names must be unique across the
        // folders of CharacterInfo.
        assets[NameOf(file)] = CharacterInfo::Load(file.substr(0, file.rfind('.')));
    }
    return {CheckAnimMiss(animation[0], assets) + "\n"};
}

}  // namespace vq::tool
