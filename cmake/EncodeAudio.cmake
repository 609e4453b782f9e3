# Encodes the synthesised clips of an audio folder as Ogg Vorbis (a tenth of the WAV's size; the
# game's mixer plays both) and points the folder's index at the new files:
#   cmake -DAUDIO_DIR=DIR -DOGGENC=PATH -P EncodeAudio.cmake
# Each WAV is replaced by its .ogg; an .ogg no index entry names any more is removed.
if(NOT AUDIO_DIR OR NOT OGGENC)
  message(FATAL_ERROR "EncodeAudio.cmake needs -DAUDIO_DIR=... and -DOGGENC=...")
endif()
set(DELVYN_OGG_QUALITY 3)  # oggenc's -q: about 45 kbit/s at the clips' rates, clean for synthesised sound

file(GLOB_RECURSE waves "${AUDIO_DIR}/*.wav")
foreach(wave IN LISTS waves)
  string(REGEX REPLACE "\\.wav$" ".ogg" ogg "${wave}")
  execute_process(COMMAND "${OGGENC}" -Q -q ${DELVYN_OGG_QUALITY} -o "${ogg}" "${wave}"
                  RESULT_VARIABLE result ERROR_VARIABLE problem)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "oggenc could not encode ${wave}: ${problem}")
  endif()
  file(REMOVE "${wave}")
endforeach()

file(READ "${AUDIO_DIR}/index.json" index)
string(REPLACE ".wav\"" ".ogg\"" index "${index}")
file(WRITE "${AUDIO_DIR}/index.json.tmp" "${index}")
file(RENAME "${AUDIO_DIR}/index.json.tmp" "${AUDIO_DIR}/index.json")

file(GLOB_RECURSE oggs RELATIVE "${AUDIO_DIR}" "${AUDIO_DIR}/*.ogg")
foreach(ogg IN LISTS oggs)
  string(FIND "${index}" "\"${ogg}\"" at)
  if(at EQUAL -1)
    file(REMOVE "${AUDIO_DIR}/${ogg}")
  endif()
endforeach()
