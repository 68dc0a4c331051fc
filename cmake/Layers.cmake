# The layers of the program, lowest first. Code may include its own layer and those below it,
# never one above:
#   engine -> kelvrasdk -> vocabulary -> framework -> battlevalues -> assetdata -> helper -> game
#   -> popup -> meta -> host
# Each layer is a folder (a few for the engine); a file belongs to the layer of the deepest
# folder listed here that holds it, so its place says what it may include.
# - engine: Engine/, the platform; no game names in it. tests/Engine is held to it, since its
#   test binary links the engine alone.
# - kelvrasdk: KelvraSDK/, the native SDK bridge. It stands on the engine alone and sits right
#   above it, so that the framework's ad subsystem (Framework/Ad: the ad adapter and the purchase
#   flow) can reach the ads and the account facades; the bridge needs nothing of the game.
# - vocabulary: AssetData/Vocabulary/, what every game layer speaks: the game's enumerations with
#   their names, the battle's ranks, phases and results, the play modes, and the reward line with
#   the ranges it holds.
# - framework: Framework/ (utilities, event bus and records, start-up, UI toolkit with its popup
#   queue, ads).
# - battlevalues: Game/Values/, the plain value types that content records and stores build on:
#   spell stats, hit damage, the out-of-battle buffs and each modifier they hold.
# - assetdata: AssetData/ (but its Vocabulary/), the content records and their registry.
# - helper: Helper/, the stores and catalogs, with the scenes' holders of shared looks and
#   records that they read.
# - game: Game/ (but its Values/): the battle (Bastovar), its in-battle modifier sets, the spells,
#   the lobby and the object catalog.
# - popup: Popup/, the popups, and the popup hub's named entry points.
# - meta: Meta/, the feature controllers, which open popups.
# - host: Host/, the executable, which assembles the game's scenes.
# Patterns are tried in the order of QUORIN_LAYERS, so a folder nested in another layer's folder
# comes first.
set(QUORIN_LAYERS engine kelvrasdk vocabulary framework battlevalues assetdata helper game popup meta host)
set(QUORIN_LAYER_engine "^(Engine|tests/Engine)/")
set(QUORIN_LAYER_kelvrasdk "^KelvraSDK/")
set(QUORIN_LAYER_vocabulary "^AssetData/Vocabulary/")
set(QUORIN_LAYER_framework "^Framework/")
set(QUORIN_LAYER_battlevalues "^Game/Values/")
set(QUORIN_LAYER_assetdata "^AssetData/")
set(QUORIN_LAYER_helper "^Helper/")
set(QUORIN_LAYER_game "^Game/")
set(QUORIN_LAYER_popup "^Popup/")
set(QUORIN_LAYER_meta "^Meta/")
set(QUORIN_LAYER_host "^Host/")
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
