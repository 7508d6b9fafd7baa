<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Velquorant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal numbers&apos; translator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © The Velquorant developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source> *** Note the different spelling between your input and the output numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> *** Note the differences between your input format and the output numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> *** Note the differences between your input and the output format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** Check your &quot;Thousand separator&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard does not contain numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard does not contain text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translating from Clipboard... Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating... Wait a moment, please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal and thousand separators cannot be the same </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal and thousand separators cannot be the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No-break space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Narrow no-break space)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenerateDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>so big!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 numbers.
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file would hold %1 numbers in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file would hold %1 numbers in about %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait; consider I can generate a file with this huge list of numbers instead.
Later, you can translate it by chunks.
Would I?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open output file.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 numbers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write output file.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTF Format (*.rtf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#  Integers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$  Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integers from Clipboard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curr. from Clipboard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ranslate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Load and translate numbers from Clipboard (Ctrl+Alt+V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Your input: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousand separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Thousand separator must match the numbers format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Decimal separator must match the numbers format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number to translate; Enter translates it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load and translate numbers from Clipboard (Ctrl+Alt+V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousand separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers and their words; it can be edited, saved and printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo		Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t		Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy		Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste		Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete		Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;lect All	Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font c&amp;olour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numbers from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;License agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home &amp;page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not kept: a separator cannot be a line break or half a character pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translating the clipboard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 character(s) that cannot be saved were written as U+FFFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Velquorant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings are not kept: %1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
