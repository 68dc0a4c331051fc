# The layers of the program, lowest first. Code may include its own layer and those below it,
# never one above:
#   engine -> kelvrasdk -> vocabulary -> framework -> battlevalues -> assetdata -> helper -> game
#   -> popup -> meta -> host
# - engine: Engine/, the platform; no game names in it.
# - kelvrasdk: KelvraSDK/, the native SDK bridge. It stands on the engine alone and sits right
#   above it, so that the framework's ad subsystem (Framework/Ad: the ad adapter and the purchase
#   flow) can reach the ads and the account facades; the bridge needs nothing of the game.
# - vocabulary: what every game layer speaks: the game's enumerations with their names
#   (AssetData/Vocabulary.h, EnumNames.h, the battle's ranks, phases and results, the play modes)
#   and the reward line (AssetData/PackageItem.h, with the MinMax ranges it holds).
# - framework: Framework/ (utilities, event bus and records, start-up, UI toolkit, ads), and the
#   toolkit's popup queue, which lives in Meta/.
# - battlevalues: the plain value types of Game/'s root that content records and stores build on:
#   spell stats, hit damage, the out-of-battle buffs and each Modifier they hold.
# - assetdata: AssetData/, the content records and their registry.
# - helper: Helper/, the stores and catalogs, with the scenes' holders of shared looks and
#   records (Game/IngameResourceHolder, Game/Lobby/LobbyResourceHolder) that they read.
# - game: the rest of Game/: the battle (Bastovar), its in-battle modifier sets, the spells, the
#   lobby and the object catalog.
# - popup: Popup/, the popups, and the popup hub's named entry points.
# - meta: Meta/, the feature controllers, which open popups.
# - host: Host/, the executable, which assembles the game's scenes.
# A file belongs to the first layer in this order whose pattern matches its path. tests/Engine is
# held to the engine's layer, since its test binary links the engine alone.
set(QUORIN_LAYERS engine kelvrasdk vocabulary framework battlevalues assetdata helper game popup meta host)
set(QUORIN_LAYER_engine "^(Engine|tests/Engine)/")
set(QUORIN_LAYER_vocabulary "^(AssetData/(Vocabulary|EnumNames|PackageItem)\\.h|Framework/Utility/MinMax\\.(h|cpp)|Game/Bastovar/(EnemyRank|BattlePhase|BattleResult)\\.h|Helper/PlayMode\\.h)$")
set(QUORIN_LAYER_framework "^(Framework/|Meta/PopupQueueMeta\\.(h|cpp)$)")
set(QUORIN_LAYER_assetdata "^AssetData/")
set(QUORIN_LAYER_battlevalues "^Game/(SpellStat|HitDamage|OutOfBattleBuffs|[A-Za-z]+Modifier)\\.(h|cpp)$")
set(QUORIN_LAYER_helper "^(Helper/|Game/(IngameResourceHolder|Lobby/LobbyResourceHolder)\\.h$)")
set(QUORIN_LAYER_game "^Game/")
set(QUORIN_LAYER_popup "^Popup/")
set(QUORIN_LAYER_meta "^Meta/")
set(QUORIN_LAYER_kelvrasdk "^KelvraSDK/")
set(QUORIN_LAYER_host "^Host/")
# The folders the layers are made of.
set(QUORIN_LAYER_FOLDERS Engine Framework AssetData Helper Game Popup Meta KelvraSDK Host tests/Engine)

# Sets `out` to the layer of the project path `path` (relative to the source folder), or "" for a
# path outside every layer.
function(quorin_layer_of path out)
  foreach(layer IN LISTS QUORIN_LAYERS)
    if(path MATCHES "${QUORIN_LAYER_${layer}}")
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()
