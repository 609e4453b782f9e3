# Tests that the layers hold: a library compiles a header of its own layer or one below, and the
# same include of a header from a layer above does not compile. Each probe is compiled with the
# include path the library itself builds with.
function(delvyn_layer_check library header)
  string(MAKE_C_IDENTIFIER "${library}_${header}" probe_name)
  set(probe ${CMAKE_BINARY_DIR}/layer_checks/${probe_name}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  set(includes "$<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>")
  add_test(NAME LayerCheck.${probe_name}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>" ${probe}
    COMMAND_EXPAND_LISTS)
  set_tests_properties(LayerCheck.${probe_name} PROPERTIES LABELS game ${ARGN})
endfunction()

# What a layer may include.
delvyn_layer_check(delvyn_content "platform/World.h")
delvyn_layer_check(delvyn_run "ui/RequireNode.h")
delvyn_layer_check(delvyn_town "online/PlayerAccounts.h")
delvyn_layer_check(delvyn_town "ads/BoostServices.h")
delvyn_layer_check(delvyn_town "endless/EndlessContent.h")
delvyn_layer_check(delvyn_endless "run/EncounterCardController.h")
delvyn_layer_check(delvyn_endless "online/OnlineServices.h")
delvyn_layer_check(delvyn_tutorial "town/TownEvents.h")
# What it may not: a header from a layer above.
foreach(upward
    "delvyn_platform;content/Zone.h"
    "delvyn_content;app/GameApp.h"
    "delvyn_audio;shell/ShellServices.h"
    "delvyn_ui;shell/TapBlocker.h"
    "delvyn_shell;run/RunHooks.h"
    "delvyn_run;town/TownHooks.h"
    "delvyn_ads;run/RunHooks.h"
    "delvyn_ads;town/TownEvents.h"
    "delvyn_online;town/TownServices.h"
    "delvyn_content;endless/EndlessCard.h"
    "delvyn_run;endless/Runebook.h"
    "delvyn_endless;town/TownHooks.h"
    "delvyn_town;tutorial/DialogueController.h")
  list(GET upward 0 library)
  list(GET upward 1 header)
  delvyn_layer_check(${library} ${header})
  string(MAKE_C_IDENTIFIER "${library}_${header}" probe_name)
  string(REPLACE "." "\\." header_pattern "${header}")
  set_tests_properties(LayerCheck.${probe_name} PROPERTIES
    PASS_REGULAR_EXPRESSION "${header_pattern}.*(No such file|not found)")
endforeach()
