# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DIN=FILE -DOUT=FILE -DFROM=TEXT -DTO=TEXT -P relink.cmake: copies a Markdown document,
# its link targets that begin with FROM beginning with TO instead, so that the links of a document
# installed elsewhere than in the source tree lead to the files installed beside it.
file(READ "${IN}" text)
string(REPLACE "](${FROM}" "](${TO}" text "${text}")
file(WRITE "${OUT}" "${text}")
