# Run after the page is linked: fills in the head of the one-file page and
# makes the site of the installable app from the same file.
#   PAGE   the linked gloambeast.html, rewritten in place
#   SITE   the folder to make: index.html, the manifest, icons/, the service
#          worker, and a copy of the one file
#   ICONS  the icon builder's web/ folder
# The site's version, in the service worker's cache name, is a hash of every
# file it caches, so each change of the game is a new version.
cmake_minimum_required(VERSION 3.20)
set(description "A small adventure for young children, played with a finger or a mouse: \
something rustles in the house at night; find the GLOAMBEAST and catch it.")
set(theme "#242449")  # the night's blue, as on the icons
set(here ${CMAKE_CURRENT_LIST_DIR})
set(icons icon-192.png icon-512.png maskable-192.png maskable-512.png apple-touch-icon.png
    favicon-32.png favicon.svg)

file(READ ${PAGE} page)
if(NOT page MATCHES "@HEAD_LINKS@")
  message(FATAL_ERROR "${PAGE}: no @HEAD_LINKS@ to fill in")
endif()
string(REPLACE "@DESCRIPTION@" "${description}" page "${page}")
string(REPLACE "@THEME@" "${theme}" page "${page}")

# The one file keeps its favicon inside, as a data URL of the small PNG.
function(base64_of file out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" digits)
  set(text "")
  set(at 0)
  while(at LESS digits)
    math(EXPR left "${digits} - ${at}")
    set(take 6)
    if(left LESS 6)
      set(take ${left})
    endif()
    string(SUBSTRING "${hex}" ${at} ${take} group)
    math(EXPR bytes "${take} / 2")
    # Padded to three bytes; the missing ones become '='.
    while(take LESS 6)
      string(APPEND group "0")
      math(EXPR take "${take} + 1")
    endwhile()
    math(EXPR value "0x${group}")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${value} >> ${shift}) & 63")
      string(SUBSTRING "${alphabet}" ${index} 1 letter)
      string(APPEND text "${letter}")
    endforeach()
    if(bytes EQUAL 1)
      string(REGEX REPLACE "..$" "==" text "${text}")
    elseif(bytes EQUAL 2)
      string(REGEX REPLACE ".$" "=" text "${text}")
    endif()
    math(EXPR at "${at} + 6")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
base64_of(${ICONS}/favicon-32.png favicon)
string(REPLACE "@HEAD_LINKS@"
       "<link rel=\"icon\" type=\"image/png\" sizes=\"32x32\" href=\"data:image/png;base64,${favicon}\">"
       one_file "${page}")
file(WRITE ${PAGE} "${one_file}")

set(links [=[<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" type="image/svg+xml" href="icons/favicon.svg">
<link rel="icon" type="image/png" sizes="32x32" href="icons/favicon-32.png">
<link rel="apple-touch-icon" href="icons/apple-touch-icon.png">
<meta name="mobile-web-app-capable" content="yes">
<meta name="apple-mobile-web-app-capable" content="yes">
<meta name="apple-mobile-web-app-title" content="Gloambeast">
<script>
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').catch(function (error) {
        console.warn('gloambeast: the game cannot be kept for offline play: ' + error.message);
      });
    });
  }
</script>]=])
string(REPLACE "@HEAD_LINKS@" "${links}" index "${page}")

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons)
file(WRITE ${SITE}/index.html "${index}")
file(WRITE ${SITE}/gloambeast.html "${one_file}")
foreach(icon ${icons})
  file(COPY_FILE ${ICONS}/${icon} ${SITE}/icons/${icon})
endforeach()
file(READ ${here}/manifest.webmanifest.in manifest)
string(REPLACE "@DESCRIPTION@" "${description}" manifest "${manifest}")
string(REPLACE "@THEME@" "${theme}" manifest "${manifest}")
file(WRITE ${SITE}/manifest.webmanifest "${manifest}")

set(cached ./ index.html manifest.webmanifest)
foreach(icon ${icons})
  list(APPEND cached icons/${icon})
endforeach()
set(hashes "")
set(files "")
foreach(file ${cached})
  if(file STREQUAL "./")
    file(SHA256 ${SITE}/index.html hash)
  else()
    file(SHA256 ${SITE}/${file} hash)
  endif()
  string(APPEND hashes "${hash}")
  if(files)
    string(APPEND files ", ")
  endif()
  string(APPEND files "'${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 version)
file(READ ${here}/service-worker.js.in worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
string(REPLACE "@FILES@" "${files}" worker "${worker}")
file(WRITE ${SITE}/service-worker.js "${worker}")
