<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Velquorant</source>
        <translation>Acerca de Velquorant</translation>
    </message>
    <message>
        <source>Universal numbers&apos; translator</source>
        <translation>Traductor universal de números</translation>
    </message>
    <message>
        <source>Copyright © The Velquorant developers</source>
        <translation>Copyright © Los desarrolladores de Velquorant</translation>
    </message>
    <message>
        <source>Write to %1</source>
        <translation>Escribir a %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>CheckWordsDialog</name>
    <message>
        <source>Check Words</source>
        <translation>Comprobar palabras</translation>
    </message>
    <message>
        <source>Amounts of %1, in %2.</source>
        <translation>Importes de %1, en %2.</translation>
    </message>
    <message>
        <source>feminine</source>
        <translation>femenino</translation>
    </message>
    <message>
        <source>masculine</source>
        <translation>masculino</translation>
    </message>
    <message>
        <source>neuter</source>
        <translation>neutro</translation>
    </message>
    <message>
        <source>Numbers in %1, %2.</source>
        <translation>Números en %1, %2.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ej. %1</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Número:</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>The words to check against the number</source>
        <translation>Las palabras que se comprueban con el número</translation>
    </message>
    <message>
        <source>Paste the words here</source>
        <translation>Pegue aquí las palabras</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Palabras:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Words the number needs</source>
        <translation>Palabras que necesita el número</translation>
    </message>
    <message>
        <source>Words the number n&amp;eeds:</source>
        <translation>Palabras que n&amp;ecesita el número:</translation>
    </message>
    <message>
        <source>Type a number and paste its words.</source>
        <translation>Escriba un número y pegue sus palabras.</translation>
    </message>
    <message>
        <source>Paste the words to check against %1.</source>
        <translation>Pegue las palabras que se comprueban con %1.</translation>
    </message>
    <message>
        <source>The number cannot be spelled: %1</source>
        <translation>El número no se puede escribir en palabras: %1</translation>
    </message>
    <message>
        <source>The words agree with %1.</source>
        <translation>Las palabras concuerdan con %1.</translation>
    </message>
    <message>
        <source>The words do not agree with %1: they say %2. They part at character %3.</source>
        <translation>Las palabras no concuerdan con %1: dicen %2. Difieren a partir del carácter %3.</translation>
    </message>
    <message>
        <source>The words name no number: they end too soon, at character %1.</source>
        <translation>Las palabras no nombran ningún número: terminan demasiado pronto, en el carácter %1.</translation>
    </message>
    <message>
        <source>The words name no number: they stop making sense at character %1, &quot;%2&quot;.</source>
        <translation>Las palabras no nombran ningún número: dejan de tener sentido en el carácter %1, «%2».</translation>
    </message>
    <message>
        <source>In the %1 they are the words of %2.</source>
        <translation>En %1 son las palabras de %2.</translation>
    </message>
    <message>
        <source>(only %1 decimal digits are spelled: the rest, and decimals that are not digits, are left out)</source>
        <translation>(solo se escriben %1 decimales: el resto, y los decimales que no son dígitos, se omiten)</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source> *** Note the different spelling between your input and the output numbers.</source>
        <translation> *** Observe la diferente escritura entre su entrada y los números de salida.</translation>
    </message>
    <message>
        <source> *** Note the differences between your input format and the output numbers.</source>
        <translation> *** Observe las diferencias entre el formato de su entrada y los números de salida.</translation>
    </message>
    <message>
        <source> *** Note the differences between your input and the output format.</source>
        <translation> *** Observe las diferencias entre su entrada y el formato de salida.</translation>
    </message>
    <message>
        <source>*** Check your &quot;Thousand separator&quot;</source>
        <translation>*** Revise su &quot;Separador de miles&quot;</translation>
    </message>
    <message>
        <source>The clipboard does not contain numbers.</source>
        <translation>El portapapeles no contiene números.</translation>
    </message>
    <message>
        <source>The clipboard does not contain text.</source>
        <translation>El portapapeles no contiene texto.</translation>
    </message>
    <message>
        <source>Translating from Clipboard... Please wait.</source>
        <translation>Traduciendo del portapapeles... Espere, por favor.</translation>
    </message>
    <message>
        <source>Generating... Wait a moment, please</source>
        <translation>Generando... Espere un momento, por favor</translation>
    </message>
    <message>
        <source>Please change.</source>
        <translation>Cámbielo, por favor.</translation>
    </message>
    <message>
        <source>Decimal and thousand separators cannot be the same </source>
        <translation>Los separadores decimal y de miles no pueden ser iguales </translation>
    </message>
    <message>
        <source>Decimal and thousand separators cannot be the same</source>
        <translation>Los separadores decimal y de miles no pueden ser iguales</translation>
    </message>
    <message>
        <source>(Space)</source>
        <translation>(Espacio)</translation>
    </message>
    <message>
        <source>(No-break space)</source>
        <translation>(Espacio duro)</translation>
    </message>
    <message>
        <source>(Narrow no-break space)</source>
        <translation>(Espacio duro estrecho)</translation>
    </message>
    <message>
        <source>(only the whole number is spelled: its decimals are left out)</source>
        <translation>(solo se escribe el número entero: sus decimales se omiten)</translation>
    </message>
</context>
<context>
    <name>GenerateDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Aleato&amp;ria</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation>Incremento:</translation>
    </message>
    <message>
        <source>Lower limit:</source>
        <translation>Límite inferior:</translation>
    </message>
    <message>
        <source>Upper limit:</source>
        <translation>Límite superior:</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Cuántos:</translation>
    </message>
    <message>
        <source>so big!</source>
        <translation>¡tan grande!</translation>
    </message>
    <message>
        <source>%1 numbers.
Are you sure?</source>
        <translation>%1 números.
¿Está seguro?</translation>
    </message>
    <message>
        <source>The file would hold %1 numbers in %2.</source>
        <translation>El archivo tendría %1 números en %2.</translation>
    </message>
    <message>
        <source>The file would hold %1 numbers in about %2.</source>
        <translation>El archivo tendría %1 números en unos %2.</translation>
    </message>
    <message>
        <source>Wait; consider I can generate a file with this huge list of numbers instead.
Later, you can translate it by chunks.
Would I?</source>
        <translation>Espere; en su lugar puedo generar un archivo con esta enorme lista de números.
Luego podrá traducirlo por partes.
¿Lo hago?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Cannot open output file.
</source>
        <translation>No se puede abrir el archivo de salida.
</translation>
    </message>
    <message>
        <source>Writing %1 numbers...</source>
        <translation>Escribiendo %1 números...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot write output file.
</source>
        <translation>No se puede escribir el archivo de salida.
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>RTF Format (*.rtf)</source>
        <translation>Formato RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Cualquier archivo (*)</translation>
    </message>
    <message>
        <source>#  Integers</source>
        <translation>#  Enteros</translation>
    </message>
    <message>
        <source>$  Currency</source>
        <translation>$  Moneda</translation>
    </message>
    <message>
        <source>Integer:</source>
        <translation>Entero:</translation>
    </message>
    <message>
        <source>Integers from Clipboard:</source>
        <translation>Enteros del portapapeles:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>Curr. from Clipboard:</source>
        <translation>Importes del portapapeles:</translation>
    </message>
    <message>
        <source>T&amp;ranslate</source>
        <translation>&amp;Traducir</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>Load from Clipboard</source>
        <translation>Cargar del portapapeles</translation>
    </message>
    <message>
        <source> Load and translate numbers from Clipboard (Ctrl+Alt+V)</source>
        <translation> Cargar y traducir los números del portapapeles (Ctrl+Alt+V)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Género:</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Neuter</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source> Your input: </source>
        <translation> Su entrada: </translation>
    </message>
    <message>
        <source>Thousand separator:</source>
        <translation>Separador de miles:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Separador decimal:</translation>
    </message>
    <message>
        <source> Thousand separator must match the numbers format</source>
        <translation> El separador de miles debe coincidir con el formato de los números</translation>
    </message>
    <message>
        <source> Decimal separator must match the numbers format</source>
        <translation> El separador decimal debe coincidir con el formato de los números</translation>
    </message>
    <message>
        <source>Kind of number</source>
        <translation>Tipo de número</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>The number to translate; Enter translates it</source>
        <translation>El número que se traduce; Intro lo traduce</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Load and translate numbers from Clipboard (Ctrl+Alt+V)</source>
        <translation>Cargar y traducir los números del portapapeles (Ctrl+Alt+V)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Thousand separator</source>
        <translation>Separador de miles</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>The numbers and their words; it can be edited, saved and printed</source>
        <translation>Los números y sus palabras; se puede editar, guardar e imprimir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo		Ctrl+Z</source>
        <translation>&amp;Deshacer		Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t		Ctrl+X</source>
        <translation>Cor&amp;tar		Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy		Ctrl+C</source>
        <translation>&amp;Copiar		Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste		Ctrl+V</source>
        <translation>&amp;Pegar		Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete		Del</source>
        <translation>&amp;Eliminar		Supr</translation>
    </message>
    <message>
        <source>Se&amp;lect All	Ctrl+A</source>
        <translation>Selecciona&amp;r todo	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation>&amp;Eliminar	Supr</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Font c&amp;olour</source>
        <translation>C&amp;olor de fuente</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>Fo&amp;ndo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Numbers from Clipboard</source>
        <translation>&amp;Números del portapapeles</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;License agreement</source>
        <translation>Acuerdo de &amp;licencia</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Not kept: a separator cannot be a line break or half a character pair</source>
        <translation>No se guarda: un separador no puede ser un salto de línea ni medio par de caracteres</translation>
    </message>
    <message>
        <source>Translating the clipboard...</source>
        <translation>Traduciendo el portapapeles...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>%1 character(s) that cannot be saved were written as U+FFFD</source>
        <translation>%1 carácter(es) que no se pueden guardar se escribieron como U+FFFD</translation>
    </message>
    <message>
        <source>Cannot save %1:
%2</source>
        <translation>No se puede guardar %1:
%2</translation>
    </message>
    <message>
        <source>Printing Velquorant</source>
        <translation>Impresión de Velquorant</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>The settings are not kept: %1 is not a regular file</source>
        <translation>La configuración no se guarda: %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>Unable to write to %1:
%2</source>
        <translation>No se puede escribir en %1:
%2</translation>
    </message>
    <message>
        <source>&amp;Home page</source>
        <translation>Página &amp;web</translation>
    </message>
    <message>
        <source>Check &amp;Words...</source>
        <translation>Comprobar &amp;palabras...</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
</TS>
