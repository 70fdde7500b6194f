# Writes a CMS task folder in the italy_yaml layout, all but its checker (a build step of its own):
#
#   cmake -DSOURCE=<task source folder> -DDATA=<package data folder> -DSOLUTION=<source file>
#         -DTASK=<task folder> -P make_task.cmake
#
# SOURCE holds task.yaml and statement/statement.txt. The tests are those of a problem package:
# DATA's sample/*.in and then secret/*.in, each in name order, with their .ans files, become
# input/input0.txt, output/output0.txt and onwards; task.yaml's n_input must count them. The
# statement, plain ASCII text, becomes statement/statement.pdf, one A4 page; SOLUTION becomes
# sol/<task name>.cpp.

cmake_minimum_required(VERSION 3.25)

# A PDF of one page holding the lines of text in Courier, which needs no font file: each line an
# escaped string of the page's content, and every object's offset in the cross-reference table.
function(write_text_pdf text_file pdf_file)
  file(READ ${text_file} text)
  if(text MATCHES "[^\n -~]|[][;]")
    message(FATAL_ERROR "${text_file}: the statement must be printable ASCII without brackets and "
                        "semicolons")
  endif()
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "(" "\\(" text "${text}")
  string(REPLACE ")" "\\)" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(content "BT /F1 10 Tf 13 TL 56 790 Td\n")
  foreach(line IN LISTS lines)
    string(APPEND content "(${line}) Tj T*\n")
  endforeach()
  string(APPEND content "ET\n")
  string(LENGTH "${content}" content_length)
  set(objects
    "<< /Type /Catalog /Pages 2 0 R >>"
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>"
    "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>"
    "<< /Length ${content_length} >>\nstream\n${content}endstream")
  set(pdf "%PDF-1.4\n")
  set(offsets "")
  set(number 0)
  foreach(object IN LISTS objects)
    math(EXPR number "${number} + 1")
    string(LENGTH "${pdf}" offset)
    string(APPEND offsets ";${offset}")
    string(APPEND pdf "${number} 0 obj\n${object}\nendobj\n")
  endforeach()
  string(LENGTH "${pdf}" table_offset)
  math(EXPR size "${number} + 1")
  string(APPEND pdf "xref\n0 ${size}\n0000000000 65535 f \n")
  foreach(offset IN LISTS offsets)
    if(NOT offset STREQUAL "")
      string(LENGTH "${offset}" digits)
      math(EXPR padding "10 - ${digits}")
      string(REPEAT "0" ${padding} zeros)
      string(APPEND pdf "${zeros}${offset} 00000 n \n")
    endif()
  endforeach()
  string(APPEND pdf "trailer\n<< /Size ${size} /Root 1 0 R >>\nstartxref\n${table_offset}\n%%EOF\n")
  file(WRITE ${pdf_file} "${pdf}")
endfunction()

function(copy_as source destination)
  file(READ ${source} contents)
  file(WRITE ${destination} "${contents}")
endfunction()

file(READ ${SOURCE}/task.yaml yaml)
if(NOT yaml MATCHES "\nname: ([a-z0-9_]+)\n" OR NOT yaml MATCHES "\nn_input: ([0-9]+)\n")
  message(FATAL_ERROR "${SOURCE}/task.yaml needs a name and n_input")
endif()
string(REGEX MATCH "\nname: ([a-z0-9_]+)\n" ignored "${yaml}")
set(name ${CMAKE_MATCH_1})
string(REGEX MATCH "\nn_input: ([0-9]+)\n" ignored "${yaml}")
set(declared ${CMAKE_MATCH_1})

file(REMOVE_RECURSE ${TASK}/input ${TASK}/output ${TASK}/statement ${TASK}/sol)
file(MAKE_DIRECTORY ${TASK}/input ${TASK}/output ${TASK}/statement ${TASK}/sol)
copy_as(${SOURCE}/task.yaml ${TASK}/task.yaml)
set(count 0)
foreach(group IN ITEMS sample secret)
  file(GLOB inputs ${DATA}/${group}/*.in)
  list(SORT inputs)
  foreach(input IN LISTS inputs)
    string(REGEX REPLACE "\\.in$" ".ans" answer ${input})
    copy_as(${input} ${TASK}/input/input${count}.txt)
    copy_as(${answer} ${TASK}/output/output${count}.txt)
    math(EXPR count "${count} + 1")
  endforeach()
endforeach()
if(NOT count EQUAL declared)
  message(FATAL_ERROR "${SOURCE}/task.yaml says n_input: ${declared}, but ${DATA} holds ${count} "
                      "tests")
endif()
write_text_pdf(${SOURCE}/statement/statement.txt ${TASK}/statement/statement.pdf)
copy_as(${SOLUTION} ${TASK}/sol/${name}.cpp)
