/*
 * Loads two JSON files from one directory into the content database: the workbenches with their
 * names and pictures, and the fixed pictures of the UI. A workbench entry is split over two tables
 * under the same type, its name going to the text table and its sprite key to the image table. The
 * second loader fills the remaining fields of that same image table and leaves the workbench rows
 * alone.
 */
#include "content/ContentLoaders.h"

namespace {

void LoadWorkBenches(const ContentFile& file, ContentDatabase& content)
{
    const auto& list = file.List("workBenches");
    UniqueKeys<CraftTableType> types("workBenches");
    for (size_t i = 0; i < list.size(); ++i) {
        const ContentEntry entry(file, list[i], ContentEntry::LabelOf(list[i], "workBenches", i, "type"));
        const auto type = entry.Enum<CraftTableType>("type");
        types.Add(entry, "type", type, i);
        // Rows are appended without clearing the tables, so loading twice into one database would
        // leave two rows per type, and lookups that take the first match would keep answering with
        // the older one.
        content.craftTableTextTable.table.push_back({ type, entry.String("name") });
        content.uiImageTable.workBenchSpriteTable.push_back({ type, entry.SpriteKey("sprite") });
        entry.RejectUnknownFields();
    }
    // Needs the types gathered over the whole loop, so it has to stay after it.
    RequireEveryMember(file, "workBenches", "type", types);
    file.RejectUnknownKeys();
}

void LoadUIImages(const ContentFile& file, ContentDatabase& content)
{
    UIImageTableSO& images = content.uiImageTable;
    images.levelSprite = file.Text("levelSprite");
    images.expSprite = file.Text("expSprite");
    images.RecipeSprite = file.Text("RecipeSprite");
    images.RoomSprite = file.Text("RoomSprite");
    images.CleanSprite = file.Text("CleanSprite");
    images.randomImage = file.Text("randomImage");
    // An empty key is no picture; any other must be in the manifest.
    for (const char* field :
        { "levelSprite", "expSprite", "RecipeSprite", "RoomSprite", "CleanSprite", "randomImage" }) {
        if (!file.Text(field).empty()) {
            file.RequireSprite("the file", field, file.Text(field));
        }
    }
    file.RejectUnknownKeys();
}

}

void LoadWorkBenchFamily(const std::string& dir, ContentDatabase& content)
{
    LoadWorkBenches(ContentFile(dir, "workbenches.json"), content);
    LoadUIImages(ContentFile(dir, "ui_images.json"), content);
}
