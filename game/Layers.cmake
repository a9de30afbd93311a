# The game logic in layers, from the bottom. Each layer is a library linked only to the layers
# below it, and every include is checked at build time: a folder may include folders of lower
# layers and the folders listed before it in its own layer, never one above.
#
#   types      the game's enums and their traits (names, all values), shared by record, content, tools
#   events     the global channels, each in a small base its owning class derives from
#   record     player/: the stored player record and its parts; plain data, its JSON, its own rules
#   frame      game manager, scene registry, configuration and balance, content loading, panel switching
#   services   kit/ (palette, humanoid and mesh parts, widgets, build context), camera/ rig, fx/ sound and particles
#   actors     enemies/, hero/, resources/ (pick-ups, pools, the hero's stack), visitors/
#   world      hub, locations, interaction zones, points of interest, tracks
#   hunt       monsters/: the hunted monsters, their behaviour, species attacks and telegraphs
#   stations   tutorial/, trade/ (buyers, smithy), tasks/ (the board and accepted tasks)
#   ui         panels and HUD
#   scene      the composition root: builds the hub and every template from content
add_custom_target(hunt_game_layer_check)
hunt_game_layer(types    FOLDERS types)
hunt_game_layer(events   FOLDERS events)
hunt_game_layer(record   FOLDERS player)
hunt_game_layer(frame    FOLDERS frame)
hunt_game_layer(services FOLDERS kit camera fx)
hunt_game_layer(actors   FOLDERS enemies hero resources visitors)
hunt_game_layer(world    FOLDERS world)
hunt_game_layer(hunt     FOLDERS monsters)
hunt_game_layer(stations FOLDERS tutorial trade tasks)
hunt_game_layer(ui       FOLDERS ui)
hunt_game_layer(scene    FOLDERS scene)
hunt_game_layer_check_target()

add_library(hunt_game INTERFACE)
target_link_libraries(hunt_game INTERFACE ${HUNT_GAME_TOP})
