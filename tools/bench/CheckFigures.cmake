# cmake -DBENCH=... -DTOUR=... -P CheckFigures.cmake: runs the bench quickly and checks that each of
# its six figures comes out as a number of a sane size. It judges no time: machines differ.
execute_process(COMMAND ${BENCH} --quick --json --tour ${TOUR}
    OUTPUT_VARIABLE json ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "luopo-bench failed (${result}):\n${log}")
endif()
# The least and the most that a sane figure can be.
set(ranges
    "start_ratio 0.1 1000"
    "frame_ms_p99 0 10000"
    "open_ms_max 0 10000"
    "draw_calls_max 1 100000"
    "memory_over_bare_mib -1000 100000"
    "growth_mib -1000 1000")
foreach(range IN LISTS ranges)
    separate_arguments(words UNIX_COMMAND "${range}")
    list(GET words 0 key)
    list(GET words 1 least)
    list(GET words 2 most)
    string(JSON type ERROR_VARIABLE error TYPE "${json}" ${key})
    if(NOT type STREQUAL "NUMBER")
        message(FATAL_ERROR "${key} is ${type}${error}, not a number, in:\n${json}\n${log}")
    endif()
    string(JSON value GET "${json}" ${key})
    if(value LESS least OR value GREATER most)
        message(FATAL_ERROR "${key} is ${value}, outside ${least} to ${most}")
    endif()
endforeach()
string(JSON panel GET "${json}" open_worst_panel)
if(panel STREQUAL "")
    message(FATAL_ERROR "no panel was seen to open")
endif()
