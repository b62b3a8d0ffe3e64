#include "app/assembly/GameSceneAssembly.h"

#include "app/GameHost.h"
#include "app/assembly/CoreLinks.h"
#include "app/assembly/FeatureLinks.h"
#include "app/assembly/GameContent.h"
#include "app/assembly/GameRig.h"
#include "app/assembly/HouseAssembly.h"
#include "cat/Cat.h"
#include "editmode/EditModeOnOffManager.h"
#include "onboarding/OnBoardManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/RenderLayers.h"
#include "platform/storage/ResourceRoot.h"
#include "camera/CameraRig.h"
#include "app/save/DataManager.h"
#include "ui/popup/PopupObject.h"
#include "ui/registry/RegisterUIObject.h"
#include "ui/registry/UIObjectRegistry.h"

#include <nlohmann/json.hpp>

namespace {

// The tutorial and the prologue are not part of the game yet, so the scene
// passes every tutorial stage, as the designers' test switch does; the menu
// shows in full from the start.
constexpr bool SkipTutorial = true;

void BuildCamera(GameRig& rig)
{
    const HouseLayout& layout = rig.content->house;
    GameObject* object = rig.scene->CreateObject("Main Camera");
    object->transform.localPosition = { layout.cameraPosition.x, layout.cameraPosition.y, -10 };
    rig.camera = object->AddComponent<Camera>();
    rig.camera->orthographicSize = layout.cameraSize;
    rig.camera->cullingMask = RenderLayers::Everything & ~(1 << RenderLayers::NameToLayer("GridData"));

    // The background of the house: presses that hit nothing else land here.
    GameObject* bound = rig.scene->CreateObject("HouseBound");
    auto* collider = bound->AddComponent<BoxCollider2D>();
    collider->size = layout.boundMax - layout.boundMin;
    collider->offset = (layout.boundMin + layout.boundMax) * 0.5f;
    BuildCameraRig(*rig.camera, *bound, rig.cat);
}

void AddOpenPopups(Scene& scene, nlohmann::ordered_json& state)
{
    nlohmann::ordered_json popups = nlohmann::ordered_json::array();
    for (PopupObject* popup : scene.Root().GetComponentsInChildren<PopupObject>()) {
        if (popup->IsActive())
            popups.push_back(popup->gameObject->name);
    }
    state["popups"] = popups;
}

void RegisterHooks(GameHost& host, Scene& scene)
{
    host.hooks.gatherState = [&scene](nlohmann::ordered_json& state) {
        if (auto* data = DataManager::instance) {
            data->GatherSaveData();
            state["save"] = nlohmann::ordered_json::parse(data->SaveText());
        }
        AddOpenPopups(scene, state);
        if (auto* onboarding = OnBoardManager::Instance) {
            state["tutorial"] = { { "currentIdx", onboarding->currentIdx },
                { "currentOnBoard", static_cast<int>(onboarding->currentOnBoard) } };
        }
        auto* editMode = EditModeOnOffManager::Instance;
        state["editMode"] = editMode && editMode->isEditMode;
    };
    host.hooks.keyOf = [](const GameObject& object) -> std::string {
        auto* marker = object.GetComponent<RegisterUIObject>();
        return marker ? UIObjectKeyName(marker->Key()) : "";
    };
    host.hooks.objectOf = [](const std::string& name) -> GameObject* {
        auto* registry = UIObjectRegistry::Instance;
        if (!registry)
            return nullptr;
        for (const auto& [key, object] : registry->uiObjectMap) {
            if (name == UIObjectKeyName(key))
                return object;
        }
        return nullptr;
    };
}

}

void GameSceneAssembly::Build(Scene& scene, GameHost& host)
{
    RenderLayers::Add("GridData");
    GameObject* contentObject = scene.CreateObject("Content");
    auto* content = contentObject->AddComponent<GameContent>();
    content->Load(ResourceRoot::File("content"));

    GameRig rig;
    rig.scene = &scene;
    rig.content = content;
    scene.BeginAssembly();
    BuildManagers(rig, SkipTutorial);
    LinkCoreToFeatures(rig);
    BuildCanvas(rig);
    BuildHouse(rig);
    BuildCamera(rig);
    BuildUi(rig);
    BuildHouseUi(rig);
    LinkFeatures(scene.Root());
    scene.EndAssembly();
    RegisterHooks(host, scene);
}
