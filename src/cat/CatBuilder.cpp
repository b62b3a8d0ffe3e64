/*
 * Builds the cat, the girl and everything that hangs on them, and links the parts by plain
 * pointers. BuildCat puts the logic components on the cat's own object, its gauge, timer and
 * speech bubble under the UI parent, and the item holder and item container beside the cat.
 * BuildResidents places both figures from the house layout, and ConnectResidents then gives them
 * to the spawner and the player. The figures keep pointers into the content database, so it has to
 * outlive them.
 */
#include "cat/CatBuilder.h"

#include "cat/Cat.h"
#include "cat/CatAppearance.h"
#include "cat/CatCliickTracker.h"
#include "cat/CatDialoguePlayer.h"
#include "cat/CatHealth.h"
#include "cat/CatItemHolder.h"
#include "cat/CatTimer.h"
#include "cat/CatVoice.h"
#include "cat/DragAndGet.h"
#include "cat/Girl.h"
#include "cat/ItemGauge.h"
#include "cat/ItemPoolMaker.h"
#include "cat/ItemSelector.h"
#include "cat/ScreenFollower.h"
#include "cat/UI_CatHealth.h"
#include "content/ContentDatabase.h"
#include "house/FurnitureSpawner.h"
#include "house/HouseBuilder.h"
#include "house/HouseGrid.h"
#include "house/HouseLayout.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Item.h"
#include "player/Player.h"
#include "ui/timer/AreaTimerDisplay.h"

namespace {

// Dropped items draw over the house and the cat, so they are seen and, being
// front-most, are what a swipe hits.
void MakeDroppedItem(GameObject& object)
{
    auto* sprite = object.AddComponent<SpriteRenderer>();
    sprite->sortingLayerName = "Front";
    auto* collider = object.AddComponent<BoxCollider2D>();
    auto* item = object.AddComponent<Item>();
    auto* collector = object.AddComponent<DragAndGet>();
    item->sprite = sprite;
    item->colider = collider;
    item->dragAndGet = collector;
    // Item and collector point at each other: a touch arrives at the collector, which needs the
    // item, and the item can reach its collector.
    collector->item = item;
}

// Makes a clip that animates the scale and holds one pose throughout, so that switching clips also
// switches the picture.
AnimationClip ScaleClip(const char* name, float length, std::vector<AnimationKey<Vector3>> keys, int pose)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.scaleKeys = std::move(keys);
    // Frame 0 is the sitting cat, frame 1 the curled-up sleeping one.
    clip.frameTracks.push_back({ [](GameObject& cat, int frame) {
                                    // The sprite is looked up on the object the clip is applied
                                    // to, not captured, so the clip is not tied to one cat. Any
                                    // frame other than 1 shows the sitting picture.
                                    if (auto* sprite = cat.GetComponent<SpriteRenderer>())
                                        sprite->sprite = frame == 1 ? "cat_sleep" : "Cat";
                                },
        { { 0, pose } } });
    return clip;
}

// The "Z"s rise from the sleeping cat's head and fade, over and over.
GameObject* BuildSleepMark(GameObject& catObject)
{
    // As a child of the cat, the mark moves along with it without a follower.
    GameObject* mark = catObject.CreateChild("SleepMark");
    mark->transform.localPosition = { 0.3f, 0.24f, 0 };
    auto* sprite = mark->AddComponent<SpriteRenderer>();
    sprite->sprite = "cat_zzz";
    sprite->pivot = { 0.5f, 0 };
    // Over the items that pile up around a cat asleep on a full floor.
    sprite->sortingLayerName = "Front";
    sprite->sortingOrder = 1000;
    auto* animator = mark->AddComponent<AnimationPlayer>();
    AnimationClip rise;
    rise.name = "Rise";
    rise.length = 2.4f;
    rise.loop = true;
    rise.offsetKeys = { { 0, { 0, 0, 0 } }, { 2.4f, { 0.04f, 0.08f, 0 } } };
    // Alpha is 0 at both ends of the clip, which hides the jump back to the start position when it
    // loops. The keys stay within 0 to 1, so the product fits a byte; an alpha of 0.5 gives 127,
    // the fraction being cut off.
    rise.floatTracks.push_back({ [](GameObject& object, float alpha) {
                                    if (auto* renderer = object.GetComponent<SpriteRenderer>())
                                        renderer->color.a = static_cast<uint8_t>(alpha * 255);
                                },
        { { 0, 0 }, { 0.5f, 1 }, { 1.8f, 1 }, { 2.4f, 0 } } });
    animator->clips.push_back(std::move(rise));
    // Hidden from the start; CatAppearance shows it when the cat falls asleep or dozes off.
    mark->SetActive(false);
    return mark;
}

// A squash and stretch when tapped, a slow breath while idle, and a slower,
// deeper one curled up asleep.
CatAppearance* AddAppearance(GameObject& catObject, float sleepAfterSeconds)
{
    auto* animator = catObject.AddComponent<AnimationPlayer>();
    // CatAppearance picks each clip by name, so nothing should start by itself. The names given
    // below must match its triggers exactly.
    animator->playAutomatically = false;
    AnimationClip idle = ScaleClip("Idle", 2.8f,
        { { 0, { 1, 1, 1 } }, { 1.4f, { 1.015f, 1.035f, 1 } }, { 2.8f, { 1, 1, 1 } } }, 0);
    // The first and last keys are equal, so the breath repeats without a jump.
    idle.loop = true;
    animator->clips.push_back(std::move(idle));
    // Left unlooped on purpose of the flow in CatAppearance::Update, which starts Idle again once
    // nothing is playing; a looping Touch would squash the cat forever.
    animator->clips.push_back(ScaleClip("Touch", 0.25f,
        { { 0, { 1, 1, 1 } }, { 0.08f, { 1.12f, 0.86f, 1 } }, { 0.16f, { 0.94f, 1.08f, 1 } }, { 0.25f, { 1, 1, 1 } } },
        0));
    AnimationClip sleep = ScaleClip("Sleep", 3.2f,
        { { 0, { 1, 1, 1 } }, { 1.6f, { 1.03f, 0.96f, 1 } }, { 3.2f, { 1, 1, 1 } } }, 1);
    // Looping also keeps the curled-up pose for as long as the sleep lasts, since the clip has
    // pose 1.
    sleep.loop = true;
    animator->clips.push_back(std::move(sleep));
    auto* appearance = catObject.AddComponent<CatAppearance>();
    appearance->animator = animator;
    appearance->sleepMark = BuildSleepMark(catObject);
    appearance->sleepAfterSeconds = sleepAfterSeconds;
    return appearance;
}

CatVoice* AddVoice(GameObject& catObject)
{
    auto* source = catObject.AddComponent<AudioSource>();
    source->clip = AudioClip::LoadSound("cat_mew");
    auto* voice = catObject.AddComponent<CatVoice>();
    voice->audioSource = source;
    return voice;
}

// Gives a UI object a fixed size and the pivot that will sit on the followed point. Both anchors
// are the same point, so sizeDelta is the full size whatever the parent measures.
RectTransform* AddFollowingRect(GameObject& object, GameObject& uiParent, Vector2 pivot, Vector2 size)
{
    auto* rect = object.AddComponent<RectTransform>();
    auto* parentRect = uiParent.GetComponent<RectTransform>();
    // Anchored at the parent's pivot, the origin of its local space, so a position in that space
    // can serve as the anchored position directly. A parent without a rectangle is treated as
    // having its pivot in the middle.
    const Vector2 anchor = parentRect ? parentRect->pivot : Vector2 { 0.5f, 0.5f };
    rect->SetAnchors(anchor, anchor);
    rect->pivot = pivot;
    rect->sizeDelta = size;
    return rect;
}

Image* AddImage(GameObject& object, const char* sprite, bool touchable = false)
{
    auto* image = object.AddComponent<Image>();
    image->sprite = sprite;
    // Images take no touches unless asked to, so the gauge, timer and bubble around the cat do not
    // catch presses meant for what lies behind them.
    image->raycastTarget = touchable;
    return image;
}

// The gauge floats just above the cat's head; it never takes touches.
Image* BuildGauge(Scene& scene, GameObject& uiParent, GameObject& catObject)
{
    GameObject* frame = scene.CreateObject("CatGauge", &uiParent);
    // The pivot is the middle of the bottom edge, so the frame extends upwards from the followed
    // point.
    AddFollowingRect(*frame, uiParent, { 0.5f, 0 }, SpriteManifest::SizeIn("item_gauge_frame", SpriteSpace::UI));
    AddImage(*frame, "item_gauge_frame")->type = ImageType::Sliced;
    auto* follower = frame->AddComponent<ScreenFollower>();
    follower->target = &catObject;
    // The cat's position is at its feet, so the sprite's height has to be added to get above the
    // head: a cat 0.8 units tall puts the gauge 0.9 above its position.
    follower->worldOffset = { 0, SpriteManifest::SizeIn("Cat", SpriteSpace::World).y + 0.1f, 0 };
    GameObject* fillObject = scene.CreateObject("Fill", frame);
    auto* fillRect = fillObject->AddComponent<RectTransform>();
    fillRect->sizeDelta = SpriteManifest::SizeIn("item_gauge_fill", SpriteSpace::UI);
    Image* fill = AddImage(*fillObject, "item_gauge_fill");
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    // Starts empty; the returned image becomes the ItemGauge's fillImage in BuildCat.
    fill->fillAmount = 0;
    return fill;
}

// The production timer stands at the cat's feet, where the item gauge and the
// bubble above its head leave room; hidden until something starts it.
CatTimer* BuildTimer(Scene& scene, GameObject& uiParent, GameObject& catObject, Cat& cat)
{
    GameObject* frame = scene.CreateObject("CatTimer", &uiParent);
    // The pivot is the middle of the top edge, so the timer hangs down from the point just below
    // the feet.
    AddFollowingRect(*frame, uiParent, { 0.5f, 1 }, SpriteManifest::SizeIn("cat_timer_frame", SpriteSpace::UI));
    AddImage(*frame, "cat_timer_frame");
    auto* follower = frame->AddComponent<ScreenFollower>();
    follower->target = &catObject;
    follower->worldOffset = { 0, -0.05f, 0 };
    GameObject* fillObject = scene.CreateObject("Fill", frame);
    auto* fillRect = fillObject->AddComponent<RectTransform>();
    // The track's middle is (53 + 229) / 2 = 141, which is 21 right of the frame's middle at 120;
    // that is the x offset used for the fill.
    fillRect->sizeDelta = SpriteManifest::SizeIn("cat_timer_fill", SpriteSpace::UI);
    // The track sits right of the clock face: 53..229 of the frame's 240.
    fillRect->anchoredPosition = { 21, 0 };
    Image* fill = AddImage(*fillObject, "cat_timer_fill");
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    auto* display = frame->AddComponent<AreaTimerDisplay>();
    display->timerFillImage = fill;
    frame->SetActive(false);
    // The timer sits on the cat and not on the frame, because the frame is inactive while hidden
    // and components on it would not be updated.
    auto* timer = catObject.AddComponent<CatTimer>();
    timer->areaTimerDisplay = display;
    timer->cat = &cat;
    return timer;
}

CatDialoguePlayer* BuildBubble(Scene& scene, GameObject& uiParent, GameObject& catObject, Cat& cat,
    const ContentDatabase& content)
{
    // Like the timer, the player lives on the cat, so it can open the window while that is
    // inactive. It keeps a pointer to the dialogue table instead of its own copy.
    auto* player = catObject.AddComponent<CatDialoguePlayer>();
    player->cat = &cat;
    player->table = &content.catDialgoueTable;
    // The bubble starts 0.35 units higher than the gauge, 0.45 against 0.1 above the head, which
    // leaves the gauge room beneath it.
    player->windowOffset = { 0, SpriteManifest::SizeIn("Cat", SpriteSpace::World).y + 0.45f, 0 };
    GameObject* window = scene.CreateObject("CatDialogue", &uiParent);
    AddFollowingRect(*window, uiParent, { 0.5f, 0 }, SpriteManifest::SizeIn("speech_bubble", SpriteSpace::UI));
    AddImage(*window, "speech_bubble");
    GameObject* textObject = scene.CreateObject("Text", window);
    auto* textRect = textObject->AddComponent<RectTransform>();
    textRect->Stretch();
    // With stretched anchors sizeDelta is added to the parent's size, so negative values are
    // margins: a bubble 400 wide leaves 340 for the text. The text is then moved up by 14.
    textRect->sizeDelta = { -60, -70 };
    textRect->anchoredPosition = { 0, 14 };
    auto* text = textObject->AddComponent<Text>();
    text->fontSize = 34;
    GameObject* hand = scene.CreateObject("SwipeHand", window);
    auto* handRect = hand->AddComponent<RectTransform>();
    // Anchored to the bubble's lower right corner; the offset moves the hand 40 right of it and 60
    // below.
    handRect->SetAnchors({ 1, 0 }, { 1, 0 });
    handRect->anchoredPosition = { 40, -60 };
    handRect->sizeDelta = SpriteManifest::SizeIn("hand_pointer", SpriteSpace::UI);
    AddImage(*hand, "hand_pointer");
    // The hand has its own hidden state, so showing the window does not bring it up for lines that
    // do not need it.
    hand->SetActive(false);
    window->SetActive(false);
    player->dialogueWindow = window;
    player->dialogueTextUI = text;
    player->coinSwipeHand = hand;
    return player;
}

Girl* BuildGirl(GameObject& world, const ItemSO& item, Vector3 position)
{
    GameObject* object = world.CreateChild("Girl");
    // She stays in view while editing, so that a tap can pick her up.
    object->layer = RenderLayers::EditMode;
    // The position is where her feet stand, matching the sprite's pivot at the middle of its
    // bottom edge.
    object->SetPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = item.sprite;
    renderer->pivot = { 0.5f, 0 };
    // The order is taken from the height once, here; moving her later needs a new order.
    renderer->sortingOrder = HouseGrid::SortOrderAt(position.y);
    auto* collider = object->AddComponent<BoxCollider2D>();
    Vector2 size = SpriteManifest::SizeIn(item.sprite, SpriteSpace::World);
    collider->size = size;
    // A collider is centred on its offset, so half the height lifts it from the feet onto the
    // figure: a height of 0.8 gives 0.4.
    collider->offset = { 0, size.y / 2 };
    auto* girl = object->AddComponent<Girl>();
    // Only the address is kept, so the definition must live as long as she does.
    girl->itemSO = &item;
    return girl;
}

// The health store and the click goals wait for a design to use them: built
// with their designer values, started by nothing. The health has its place
// on the screen, hidden, where a design would show it.
void AddCompanions(Scene& scene, GameObject& catObject, GameObject* uiParent, const CatProductionTable& values,
    CatParts& parts)
{
    parts.catHealth = catObject.AddComponent<CatHealth>();
    parts.catHealth->maxHelathNumber = values.maxHelathNumber;
    auto* tracker = parts.catCliickTracker = catObject.AddComponent<CatCliickTracker>();
    tracker->goalCounts = values.goalCounts;
    tracker->rewardAmounts = values.rewardAmounts;
    tracker->rewardItem = values.rewardItem;
    // Without a UI parent the two components still exist on the cat; only the display is left out.
    if (!uiParent)
        return;
    GameObject* health = scene.CreateObject("CatHealth", uiParent);
    health->AddComponent<RectTransform>();
    health->AddComponent<UI_CatHealth>();
    health->SetActive(false);
}

// Returns the holder and hands the pool back through the reference parameter, so that BuildCat can
// list both among the parts.
CatItemHolder* BuildHolder(Scene& scene, GameObject* parent, Vector3 position, GameObject& catObject,
    ItemPoolMaker*& pool)
{
    GameObject* holderObject = scene.CreateObject("CatItemHolder", parent);
    // Starts at the cat's position; later moves go through Cat::SetPosition, which moves this
    // object as well because it is not a child of the cat.
    holderObject->SetPosition(position);
    // The landing box is only measured; disabled, it never takes a touch.
    auto* range = holderObject->AddComponent<BoxCollider2D>();
    range->size = CatItemRange;
    range->SetEnabled(false);
    auto* holder = holderObject->AddComponent<CatItemHolder>();
    holder->catObject = &catObject;
    holder->rangeCollider = range;
    pool = holderObject->AddComponent<ItemPoolMaker>();
    // Both sizes are the same constant, so the starting capacity is also the upper limit.
    pool->objectPoolInfo.defaultCapacity = ItemPoolMaker::TableSize;
    pool->objectPoolInfo.maxPoolSize = ItemPoolMaker::TableSize;
    // The pool is given the function, not a finished object, so each new item gets its own
    // components and links.
    pool->objectPoolInfo.objectTemplate = MakeDroppedItem;
    // Apart from the holder, so that the items lying about stay put when the
    // cat and its landing box move.
    pool->objectPoolInfo.parent = scene.CreateObject("CatItems", parent);
    holder->itemPoolMaker = pool;
    return holder;
}

}

// Fills the cat's fields and the returned parts with the same pointers, so later code can reach a
// component through either. The position is the point at its feet.
CatParts BuildCat(Scene& scene, GameObject* parent, const ContentDatabase& content, Vector3 position,
    GameObject* uiParent)
{
    CatParts parts;
    GameObject* catObject = scene.CreateObject("Cat", parent);
    // Cat::Awake takes the draw order from the height and looks for the sprite on this object, so
    // both must be in place by then. A height of -1.5 gives the order 240.
    catObject->SetPosition(position);
    auto* sprite = catObject->AddComponent<SpriteRenderer>();
    sprite->sprite = "Cat";
    sprite->pivot = { 0.5f, 0 };
    const Vector2 size = SpriteManifest::SizeIn("Cat", SpriteSpace::World);
    auto* collider = catObject->AddComponent<BoxCollider2D>();
    collider->size = size;
    collider->offset = { 0, size.y / 2 };

    Cat* cat = parts.cat = catObject->AddComponent<Cat>();
    cat->itemSO = content.itemTable.Get(ItemType::Cat);
    cat->itemTimes = content.catProduction.itemTimes;
    cat->MaxItemCount = content.catProduction.MaxItemCount;
    parts.itemSelector = cat->itemSelector = catObject->AddComponent<ItemSelector>();
    parts.itemSelector->Ingredient = content.catProduction.Ingredient;
    parts.itemGauge = cat->itemGauge = catObject->AddComponent<ItemGauge>();
    // The links run both ways: the cat charges the gauge, and the gauge needs the cat to act on
    // when it is full.
    parts.itemGauge->cat = cat;
    parts.catAppearance = cat->catAppearance = AddAppearance(*catObject, content.catProduction.sleepAfterSeconds);
    parts.catVoice = cat->catVoice = AddVoice(*catObject);
    // Without a UI parent the gauge image, the dialogue player and the timer stay null. The cat
    // can run that way, as it checks its dialogue player before each use.
    if (uiParent) {
        parts.itemGauge->fillImage = BuildGauge(scene, *uiParent, *catObject);
        parts.catDialoguePlayer = cat->catDialoguePlayer = BuildBubble(scene, *uiParent, *catObject, *cat, content);
        parts.catTimer = BuildTimer(scene, *uiParent, *catObject, *cat);
    }
    // Built whether or not there is a UI, because the cat lists the holder among its required
    // references.
    parts.catItemHolder = cat->catItemHolder = BuildHolder(scene, parent, position, *catObject, parts.itemPoolMaker);
    parts.catItemHolder->cat = cat;
    AddCompanions(scene, *catObject, uiParent, content.catProduction, parts);
    return parts;
}

HouseResidents BuildResidents(Scene& scene, const HouseParts& house, const ContentDatabase& content,
    const HouseLayout& layout, GameObject* uiParent)
{
    HouseResidents residents;
    const ItemSO* catItem = content.itemTable.Get(ItemType::Cat);
    // The item table must contain both the Cat and the Girl entry, because the definitions are
    // dereferenced here to work out the standing positions.
    residents.cat = BuildCat(scene, house.world, content, StandingPosition(*house.tiles, layout.cat, *catItem),
        uiParent);
    // The cat takes part in editing (it can be moved); its dropped items do not.
    residents.cat.cat->gameObject->layer = RenderLayers::EditMode;
    const ItemSO* girlItem = content.itemTable.Get(ItemType::Girl);
    residents.girl = BuildGirl(*house.world, *girlItem, StandingPosition(*house.tiles, layout.girl, *girlItem));
    return residents;
}

// Call it after BuildResidents. The spawner and the player receive the same pointers and own
// nothing, so both refer to the one cat and the one girl.
void ConnectResidents(const HouseResidents& residents, FurnitureSpawner& spawner, Player& player)
{
    spawner.cat = residents.cat.cat;
    spawner.girl = residents.girl;
    player.Cat = residents.cat.cat;
    player.girl = residents.girl;
}
