# Fails when a Repeater or an Instantiator in qml/ builds an item for each entry of a model that the allow-list
# does not name: a list that holds a user's items (lists, tasks, notes, entries, expenses, blocks, activities)
# belongs in a ListView or GridView, which builds only what shows. A Flow, Column or Row shows a model only
# through a Repeater, so the Repeaters are what is checked. Also fails on an allow-list line that names nothing,
# so the list follows the code.
#   cmake -DQML_DIR=<qml folder> -DALLOWED=<allow-list> -P virtualised-lists.cmake
cmake_minimum_required(VERSION 3.16)
get_filename_component(QML_DIR "${QML_DIR}" ABSOLUTE)

# The lines of a file as a CMake list. Semicolons and square brackets are masked: CMake would split a line at the
# one and keep lines together inside the other.
function(read_lines path out)
    file(READ "${path}" text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(unmask text out)
    string(REPLACE "<semicolon>" ";" text "${text}")
    string(REPLACE "<open>" "[" text "${text}")
    string(REPLACE "<close>" "]" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Allow-list lines: "<file under qml/> | <model expression as written> | <why it stays short>"; a model of "*"
# names every Repeater of the file.
read_lines("${ALLOWED}" allowed_lines)
set(allowed_keys "")
foreach(line IN LISTS allowed_lines)
    if(line MATCHES "^[ ]*(#|$)")
        continue()
    endif()
    if(NOT line MATCHES "^([^|]+) \\| (.+) \\| (.+)$")
        unmask("${line}" shown)
        message(FATAL_ERROR "${ALLOWED}: not \"file | model | reason\": ${shown}")
    endif()
    string(STRIP "${CMAKE_MATCH_1}" file)
    string(STRIP "${CMAKE_MATCH_2}" model)
    list(APPEND allowed_keys "${file} | ${model}")
endforeach()

# Judges one Repeater of `file` (its type and line in open_type and open_line) by its model; a function, not a
# macro, so a model's backslashes stay text.
function(judge model)
    set(key "${file} | ${model}")
    if(NOT key IN_LIST allowed_keys)
        set(key "${file} | *")
    endif()
    if(key IN_LIST allowed_keys)
        list(APPEND used_keys "${key}")
        set(used_keys "${used_keys}" PARENT_SCOPE)
    else()
        unmask("${model}" shown)
        message(SEND_ERROR "qml/${file}:${open_line}: a ${open_type} over \"${shown}\" builds an item for every "
                           "entry. Show a user's items in a ListView or GridView (rows of cards: GridRowsModel); "
                           "name a fixed, short list in ${ALLOWED} with the reason it stays short.")
        math(EXPR failures "${failures} + 1")
        set(failures ${failures} PARENT_SCOPE)
    endif()
    set(open_type "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE qml_files RELATIVE "${QML_DIR}" "${QML_DIR}/*.qml")
list(SORT qml_files)
set(failures 0)
set(used_keys "")
foreach(file IN LISTS qml_files)
    read_lines("${QML_DIR}/${file}" lines)
    set(number 0)
    set(open_type "")
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(open_type STREQUAL "")
            if(line MATCHES "^( *)(Repeater|Instantiator)[ ]*{[ ]*$")
                # Its model is the first "model:" one level in, before the block closes.
                set(open_type "${CMAKE_MATCH_2}")
                set(open_line ${number})
                string(LENGTH "${CMAKE_MATCH_1}" indent)
                string(REPEAT " " ${indent} block_end)
                math(EXPR inner "${indent} + 4")
                string(REPEAT " " ${inner} property_indent)
            elseif(line MATCHES "(^|[^A-Za-z0-9_.])(Repeater|Instantiator)[ ]*{")
                # Written on one line: named by the whole line.
                set(open_type "${CMAKE_MATCH_2}")
                set(open_line ${number})
                string(STRIP "${line}" whole)
                judge("${whole}")
            endif()
        elseif(line MATCHES "^${property_indent}model:[ ]*(.*)$")
            string(STRIP "${CMAKE_MATCH_1}" model)
            judge("${model}")
        elseif(line MATCHES "^${block_end}}")
            judge("<no model>")
        endif()
    endforeach()
endforeach()

foreach(key IN LISTS allowed_keys)
    if(NOT key IN_LIST used_keys)
        unmask("${key}" shown)
        message(SEND_ERROR "${ALLOWED}: \"${shown}\" names no Repeater in qml/; take the line out.")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} list(s) built item by item without a reason")
endif()
list(LENGTH used_keys checked)
message(STATUS "every Repeater and Instantiator in qml/ is named in the allow-list (${checked} found)")
