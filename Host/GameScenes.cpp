#include "Host/GameScenes.h"

#include "AssetData/PersistenceAsset.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Slider.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Engine/AudioSource.h"
#include "Framework/Ad/IngamePausingTracker.h"
#include "Framework/Ad/ZulIap.h"
#include "Framework/Utility/InitScript.h"
#include "Meta/IapMeta.h"
#include "Framework/Utility/LoadingScene.h"
#include "Framework/Utility/SceneNames.h"
#include "Framework/Utility/SessionRecorder.h"
#include "Framework/Utility/SoundManager.h"
#include "Framework/Utility/UiTextLoading.h"
#include "Game/SpellDirector/SpellRoster.h"
#include "Helper/StoreBindings.h"
#include "Helper/GameStartupPlan.h"
#include "Helper/QuestManager.h"
#include "KelvraSDK/bridge/KelvraSDK.h"
#include "Meta/LobbyScene.h"
#include "Popup/PopupTemplates.h"

namespace Quorin {

namespace {

using engine::SceneObject;

// Below the popup hub's canvas (so the story popup shows over it) and above every scene canvas
// (so it covers the first frames of the next scene).
constexpr int kLoadingCanvasOrder = 90;

// The loading screen: a root canvas of its own, which outlives the scene, and the loader beside it.
// Its parts appear one by one: the background, the bar, the label and the player's info.
void buildLoadingScreen() {
    SceneObject* canvas = SceneObject::create("LoadingCanvas").get();
    canvas->addComponent<engine::Canvas>()->sortOrder = kLoadingCanvasOrder;
    auto* group = canvas->addComponent<engine::CanvasGroup>();

    // Laid out on the design canvas (1080 wide): the bar and its label low in the middle, the
    // player's name and level at the top.
    SceneObject* background = SceneObject::create("Background", canvas).get();
    background->rect().stretch = true;
    background->addComponent<engine::Image>()->color = engine::Color::black();

    SceneObject* bar = SceneObject::create("LoadingBar", canvas).get();
    bar->rect().size = {800, 36};
    bar->setAnchoredPosition({0, -600});
    auto* slider = bar->addComponent<engine::Slider>();

    SceneObject* label = SceneObject::create("LoadingText", canvas).get();
    label->rect().size = {800, 60};
    label->setAnchoredPosition({0, -530});
    auto* text = label->addComponent<engine::Text>();
    text->alignment = engine::TextAlignment::Center;
    label->addComponent<UiTextLoading>()->textLoading = text;

    SceneObject* info = SceneObject::create("UserInfo", canvas).get();
    info->rect().size = {800, 140};
    info->setAnchoredPosition({0, 800});
    auto* user = info->addComponent<UiUserInfoBasic>();
    auto infoLine = [info](const char* name, float y, engine::TextAlignment align) {
        SceneObject* line = SceneObject::create(name, info).get();
        line->rect().size = {800, 60};
        line->setAnchoredPosition({0, y});
        auto* t = line->addComponent<engine::Text>();
        t->alignment = align;
        return t;
    };
    user->textName = infoLine("Name", 35, engine::TextAlignment::Left);
    user->textLevel = infoLine("Level", -35, engine::TextAlignment::Left);

    SceneObject* loaderObject = SceneObject::create("LoadingScene").get();
    loaderObject->setActive(false);
    auto* loader = loaderObject->addComponent<LoadingScene>();
    loader->rootCanvas = group;
    loader->loadingBar = slider;
    loader->countLogin = GameScenes::countLogin;
    for (SceneObject* part : {background, bar, label, info}) {
        part->setActive(false);
        loader->objectsToLoad.emplace_back(part);
    }
    loaderObject->setActive(true);
}

// The sound manager with its sources: effects round-robin over a few, one stoppable, one for music.
// It keeps itself across scene loads; a later copy removes itself.
void buildSoundManager() {
    constexpr int kEffectSources = 4;
    SceneObject* root = SceneObject::create("SoundManager").get();
    root->setActive(false);
    auto* manager = root->addComponent<SoundManager>();
    for (int i = 0; i < kEffectSources; ++i)
        manager->soundSources.emplace_back(
            SceneObject::create("Effect" + std::to_string(i), root)->addComponent<engine::AudioSource>());
    manager->stoppableSource = SceneObject::create("Stoppable", root)->addComponent<engine::AudioSource>();
    auto* music = SceneObject::create("Music", root)->addComponent<engine::AudioSource>();
    music->loop = true;
    manager->musicSource = music;
    root->setActive(true);
}

}  // namespace

void GameScenes::buildPersistentServices() {
    SceneObject* init = engine::SceneObject::create("InitScript").get();
    init->addComponent<InitScript>(GameStartupPlan::make());
    // The session record lives on the initializer's object, which survives every scene.
    init->addComponent<SessionRecorder>();
    // So is the record of why the game itself sends the app to the background (ads, rating).
    init->addComponent<IngamePausingTracker>();
    // The purchase bridge and the grant of what it reports bought, for the whole run.
    init->addComponent<ZulIap>();
    init->addComponent<IapMeta>();
    buildSoundManager();
    // The SDK facade starts the native SDK itself at its first frame and keeps itself across scene
    // loads; its configuration comes from the content folder's kelvrasdk files.
    engine::SceneObject::create("KelvraSDK")->addComponent<KelvraSDKNS::KelvraSDK>();
    // The popup hub keeps itself across scene loads; a later copy removes itself.
    if (auto hub = engine::TemplateStore::load(std::string(PopupTemplates::kHubPath)))
        engine::SceneObject::instantiate(*hub);
}

void GameScenes::countLogin() { QuestManager::countStepForQuest(TimedRewardId::QdLogin, 1); }

std::string GameScenes::registerAll() {
    StoreBindings::bind();
    PopupTemplates::registerAll();
    engine::SceneManager::registerScene(std::string(SceneNames::first), [] {
        buildPersistentServices();
        buildLoadingScreen();
    });
    LobbyScene::registerScene();
    return std::string(SceneNames::first);
}

bool GameScenes::loadContent(std::vector<std::string>& errors) {
    // Lives for the whole process: stores keep pointers into its records.
    static PersistenceAsset registry;
    if (!PersistenceAsset::instance()) registry.makeInstance();
    SpellRoster::registerPackCheck();
    std::vector<engine::JsonError> found;
    const bool ok = PersistenceAsset::instance()->load(found);
    for (const auto& e : found) errors.push_back(e.text());
    return ok;
}

}  // namespace Quorin
