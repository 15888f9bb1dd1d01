/*
 * Reads the campaign asset through a wrapper type that is private to this file, and hands out only
 * its list of chapters, by reference.
 */
#include "data/tables/Campaign.h"

#include "platform/resources/Asset.h"
#include "platform/scene/Schema.h"

namespace vq {

namespace {

struct Campaign {
    static void describe(Schema<Campaign>& schema) { VQ_FIELDS(chapters); }

    std::vector<Chapter> chapters;
};

}  // namespace

void Chapter::describe(Schema<Chapter>& schema) {
    VQ_FIELDS(name, enemyIds, bossTeam, icons);
}

const std::vector<Chapter>& Chapters() {
    return SharedAsset<Campaign>("DataTable/Campaign").chapters;
}

}  // namespace vq
