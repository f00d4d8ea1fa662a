# Runs the i386 and the x86-64 map_samples and fails unless they print the same lines, showing
# the first lines that differ. Each program must be of its machine, so that the two runs are
# of two builds.
#   cmake -DI386_PROGRAM=... -DX64_PROGRAM=... -P CompareSamples.cmake
cmake_minimum_required(VERSION 3.25)

set(shown_differences 10)

if(NOT X64_PROGRAM)
  message(FATAL_ERROR "no x86-64 map_samples given: configure with "
                      "-DZELKAN_X64_MAP_SAMPLES=<x86-64 build>/tests/crossbuild/map_samples "
                      "(scripts/test.sh --i386 does)")
endif()

# ELF class (byte 4) and machine (bytes 18 and 19, little-endian) in hex.
function(expect_machine program elf_class machine what)
  if(NOT EXISTS "${program}")
    message(FATAL_ERROR "${what} map_samples not found: ${program}")
  endif()
  file(READ "${program}" header LIMIT 20 HEX)
  string(SUBSTRING "${header}" 0 8 magic)
  string(SUBSTRING "${header}" 8 2 found_class)
  string(SUBSTRING "${header}" 36 4 found_machine)
  if(NOT magic STREQUAL "7f454c46" OR NOT found_class STREQUAL elf_class
     OR NOT found_machine STREQUAL machine)
    message(FATAL_ERROR "${program} is not an ${what} program")
  endif()
endfunction()

expect_machine("${I386_PROGRAM}" 01 0300 i386)
expect_machine("${X64_PROGRAM}" 02 3e00 x86-64)

function(run_samples program out_var)
  execute_process(COMMAND "${program}" OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} failed (${status}):\n${err}")
  endif()
  if(out STREQUAL "")
    message(FATAL_ERROR "${program} printed no samples")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run_samples("${I386_PROGRAM}" i386_out)
run_samples("${X64_PROGRAM}" x64_out)

string(REGEX REPLACE "\n$" "" i386_out "${i386_out}")
string(REGEX REPLACE "\n$" "" x64_out "${x64_out}")
string(REPLACE "\n" ";" i386_lines "${i386_out}")
string(REPLACE "\n" ";" x64_lines "${x64_out}")
list(LENGTH i386_lines i386_count)
list(LENGTH x64_lines x64_count)

if(i386_out STREQUAL x64_out)
  message(STATUS "${i386_count} samples equal bit for bit")
  return()
endif()

set(line 0)
set(differing 0)
set(report "")
foreach(a b IN ZIP_LISTS i386_lines x64_lines)
  math(EXPR line "${line} + 1")
  if(NOT a STREQUAL b)
    math(EXPR differing "${differing} + 1")
    if(differing LESS_EQUAL shown_differences)
      string(APPEND report "line ${line}\n  i386:   ${a}\n  x86-64: ${b}\n")
    endif()
  endif()
endforeach()
message(NOTICE "The first differing lines:\n${report}")
message(FATAL_ERROR "${differing} of ${x64_count} x86-64 lines differ (i386 printed "
                    "${i386_count})")
