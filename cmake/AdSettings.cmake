# The rewarded ads' deployment values: the mediation SDK's key and the ad unit of each placement.
# A phone build is configured with the identifiers of its own platform (Android or iOS); the
# defaults are the local stand-in's, which accepts any well-formed value. Checked here so that a
# mistyped identifier stops the configure step instead of silently never loading an ad.
set(DELVYN_AD_SDK_KEY "l7mFXal9MztMBUMC0UhVsMdMRVJRHPRpHlddLfptl9JcM8B1ry66x7TMAqz0WEQs3-uYzqUJxF7vsJvnaOHBJD"
  CACHE STRING "The ad mediation SDK key (86 letters, digits, '-' or '_')")
set(DELVYN_AD_UNIT_DAILY_REWARD "d4e1a5b0c9f27d31"
  CACHE STRING "The ad unit of the daily-reward placement (16 lower-case hexadecimal characters)")
set(DELVYN_AD_UNIT_QUEST_SWAP "5a0b9e2c7f1d4e68"
  CACHE STRING "The ad unit of the quest-swap placement (16 lower-case hexadecimal characters)")

string(LENGTH "${DELVYN_AD_SDK_KEY}" key_length)
if(NOT key_length EQUAL 86 OR NOT DELVYN_AD_SDK_KEY MATCHES "^[A-Za-z0-9_-]+$")
  message(FATAL_ERROR "DELVYN_AD_SDK_KEY must be 86 letters, digits, '-' or '_' (it has ${key_length} characters).")
endif()
foreach(unit DELVYN_AD_UNIT_DAILY_REWARD DELVYN_AD_UNIT_QUEST_SWAP)
  string(LENGTH "${${unit}}" unit_length)
  if(NOT unit_length EQUAL 16 OR NOT ${unit} MATCHES "^[0-9a-f]+$")
    message(FATAL_ERROR "${unit} must be 16 lower-case hexadecimal characters, not \"${${unit}}\".")
  endif()
endforeach()
if(DELVYN_AD_UNIT_DAILY_REWARD STREQUAL DELVYN_AD_UNIT_QUEST_SWAP)
  message(FATAL_ERROR "The two placements need ad units of their own: both are ${DELVYN_AD_UNIT_DAILY_REWARD}.")
endif()

target_compile_definitions(delvyn_ads PRIVATE
  DELVYN_AD_SDK_KEY="${DELVYN_AD_SDK_KEY}"
  DELVYN_AD_UNIT_DAILY_REWARD="${DELVYN_AD_UNIT_DAILY_REWARD}"
  DELVYN_AD_UNIT_QUEST_SWAP="${DELVYN_AD_UNIT_QUEST_SWAP}")
