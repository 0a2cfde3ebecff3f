<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>krv::CalculatorFile</name>
    <message numerus="yes">
        <location filename="../src/levelfile/calculatorfile.cpp" line="+165"/>
        <source>The calculator file ends within its header: it is %n bytes long</source>
        <translation>
            <numerusform>The calculator file ends within its header: it is %n byte long</numerusform>
            <numerusform>The calculator file ends within its header: it is %n bytes long</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+33"/>
        <source>The calculator file&apos;s data section is %n bytes long, too short for a program</source>
        <translation>
            <numerusform>The calculator file&apos;s data section is %n byte long, too short for a program</numerusform>
            <numerusform>The calculator file&apos;s data section is %n bytes long, too short for a program</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>The calculator file&apos;s variable header is %n bytes long; a TI-83 file has %1</source>
        <translation>
            <numerusform>The calculator file&apos;s variable header is %n byte long; a TI-83 file has %1</numerusform>
            <numerusform>The calculator file&apos;s variable header is %n bytes long; a TI-83 file has %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>The calculator file&apos;s variable is %n bytes long, but its data section holds %1; the file must hold one variable alone</source>
        <translation>
            <numerusform>The calculator file&apos;s variable is %n byte long, but its data section holds %1; the file must hold one variable alone</numerusform>
            <numerusform>The calculator file&apos;s variable is %n bytes long, but its data section holds %1; the file must hold one variable alone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>The program %1 says it is %n bytes long, but its variable holds %2</source>
        <translation>
            <numerusform>The program %1 says it is %n byte long, but its variable holds %2</numerusform>
            <numerusform>The program %1 says it is %n bytes long, but its variable holds %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>krv::GameData</name>
    <message numerus="yes">
        <location filename="../src/levelfile/gamedata.cpp" line="+121"/>
        <source>The name block of program %1 is damaged: the name of %n bytes must be followed by 0, %2, 0, 0</source>
        <translation>
            <numerusform>The name block of program %1 is damaged: the name of %n byte must be followed by 0, %2, 0, 0</numerusform>
            <numerusform>The name block of program %1 is damaged: the name of %n bytes must be followed by 0, %2, 0, 0</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>The program %1 announces %n levels of %2 bytes, but holds %3 bytes of levels</source>
        <translation>
            <numerusform>The program %1 announces %n level of %2 bytes, but holds %3 bytes of levels</numerusform>
            <numerusform>The program %1 announces %n levels of %2 bytes, but holds %3 bytes of levels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>krv::LeftCopy</name>
    <message numerus="yes">
        <location filename="../src/commands/recoveryoffer.cpp" line="+29"/>
        <source>%n levels</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>krv::LevelFileReader</name>
    <message numerus="yes">
        <location filename="../src/levelfile/levelfilereader.cpp" line="+156"/>
        <source>Row %1 of level %2 is %n characters long; a row line has %3</source>
        <translation>
            <numerusform>Row %1 of level %2 is %n character long; a row line has %3</numerusform>
            <numerusform>Row %1 of level %2 is %n characters long; a row line has %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>krv::TypedLevel</name>
    <message numerus="yes">
        <location filename="../src/levelfile/typedlevel.cpp" line="+58"/>
        <source>row %1 of the level holds %n values; a row has %2</source>
        <translation>
            <numerusform>row %1 of the level holds %n value; a row has %2</numerusform>
            <numerusform>row %1 of the level holds %n values; a row has %2</numerusform>
        </translation>
    </message>
</context>
</TS>
