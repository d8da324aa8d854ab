<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;licencia&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;terceros&lt;/a&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1 (%n archivo): %2</numerusform>
            <numerusform>%1 (%n archivos): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>y %n tipo más de problema; véase «Mostrar errores».</numerusform>
            <numerusform>y %n tipos más de problemas; véase «Mostrar errores».</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 m %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Mostrar errores</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Archivos:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation>Guardado en:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problemas:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n convertido</numerusform>
            <numerusform>%n convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform> (%n con aviso)</numerusform>
            <numerusform> (%n con avisos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n con error</numerusform>
            <numerusform>%n con error</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>%n omitido (el resultado ya existía)</numerusform>
            <numerusform>%n omitidos (el resultado ya existía)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n conservado tal cual (ahorraba demasiado poco)</numerusform>
            <numerusform>%n conservados tal cual (ahorraban demasiado poco)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>%n cancelado</numerusform>
            <numerusform>%n cancelados</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation>El archivo se ha convertido.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>El archivo se ha convertido.</numerusform>
            <numerusform>Se han convertido los %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>Se ha convertido %n de %1 archivos.</numerusform>
            <numerusform>Se han convertido %n de %1 archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation>nada convertido</translation>
    </message>
    <message>
        <source>no new files</source>
        <translation>ningún archivo nuevo</translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%n carpeta en %1</numerusform>
            <numerusform>%n carpetas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation>Mostrar errores (%1)</translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation>%1
Archivos: %2
Tamaño: %3
Tiempo: %4
Guardado en: %5</translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation>Escribiendo el informe…</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Abrir informe</translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation>Una página para el navegador con los totales, el ahorro de cada archivo, los archivos que menos ahorraron o peor puntuaron con imágenes de antes y después, y cada error.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation>Recompresión JPEG sin pérdida</translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation>Reconstrucción JPEG</translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation>Sin pérdida más pequeño</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation>Codificador - Borrar</translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation>Codificador - Conservar</translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation>ExifTool - Borrar</translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation>ExifTool - Conservar</translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation>ExifTool - Borrado total</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation>Lado más corto</translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation>Lado más largo</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>A la papelera</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>Definitivamente</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation>Más pequeño con la puntuación objetivo</translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation>Se produjeron errores</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation>Guardar errores</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>Lista vacía</translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation>La lista de errores está vacía; no hay nada que guardar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation>No se pudo guardar el archivo</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation>ahorra solo un %1 %</translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation>El resultado ahorraba menos de lo que pide «Conservar solo si ahorra al menos»; se descartó y el archivo se dejó tal cual.</translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation>Convertido, con un aviso (%1)</translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation>Convertido, con avisos (%1)</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, puntuación %2</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Files to convert</source>
        <translation>Archivos para convertir</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation>Suelte aquí imágenes o carpetas</translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation>Convierte el archivo seleccionado con los ajustes actuales en una carpeta privada y lo muestra junto al original (Espacio).</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Añadiendo archivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>No se encontró la carpeta.</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Vigilar carpeta</translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation>Convierte cada imagen que llega a una carpeta, con los ajustes actuales, hasta que deje de vigilarla</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Dejar de vigilar</translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation>Archivos vigilados</translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation>Cada archivo que tomó la vigilancia, con lo que pasó con él y por qué.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation>Añadir imágenes de una carpeta</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>Vigilar una carpeta</translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation>Añadiendo archivos… %L1 en la lista</translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation>%L1 archivo, %2</translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation>%L1 archivos, %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation>Conversión en curso</translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation>Se están convirtiendo imágenes. ¿Detener la conversión y cerrar?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Detener y cerrar</translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation>Seguir convirtiendo</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convirtiendo…</translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation>%1: intento %2, puntuación %3</translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation>Deteniendo tras los archivos en curso…</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>El informe</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation>No se pudo escribir el registro: %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Herramientas del sistema</translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation>Aún se están añadiendo archivos</translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation>La lista de archivos aún se está llenando. Convierta cuando esté completa, o cancele la adición en la pestaña Entrada.</translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation>Vigilando una carpeta</translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation>Se está vigilando una carpeta. Deje de vigilarla en la pestaña Entrada para convertir la lista.</translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation>Consultando el registro…</translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation>No se pudo usar el registro: %1</translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation>Nada que convertir</translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation>El registro da todos los archivos por hechos con estos ajustes (%1 convertidos antes, %2 con error antes, %3 resultados de lotes anteriores).</translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation>Iniciando la conversión…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>No se encontró la carpeta.</translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation>Vigilancia detenida; terminando los archivos en curso…</translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation>Vigilando %1: %2 convertidos</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 con error</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 omitidos</translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation> (convirtiendo %1)</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>Se dejó de vigilar %1.</translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation>Convertidas %1 de %2 imágenes</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation>Lote de Kestrova</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Abrir informe</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>No se pudo escribir el informe en %1: %2</translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation>Escalar a</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Ancho máx.</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>Alto máx.</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Tamaño máx.</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>Remuestreo</translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation>Conservar fecha &amp;&amp; hora</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Varios</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation>Lista vacía</translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation>La lista de archivos está vacía.
Arrastre imágenes (o carpetas) al programa para añadirlas.</translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation>Sin carpeta de salida</translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation>Está elegido «Personalizada», pero no se indica ninguna carpeta.
Escriba una carpeta (o elíjala con el botón de los 3 puntos), o elija «Carpeta de origen».</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Error de acceso</translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation>Compruebe que la ruta de salida es accesible
y que tiene permiso de escritura en ella.</translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation>Conflicto de ruta</translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation>Una ruta relativa no puede combinarse con «Mantener estructura de carpetas».
Escriba una ruta absoluta (o elíjala con el botón de los 3 puntos).</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>Error de formato</translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation>Elija al menos un formato.</translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation>Reducción desactivada</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation>Se ha desactivado la reducción,
porque no está disponible para «Sin pérdida más pequeño».</translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation>Se necesita una puntuación objetivo</translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation>«Más pequeño con la puntuación objetivo» conserva el resultado más pequeño que alcanza una puntuación.
Active «Puntuación objetivo» y elija la puntuación.</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation>La reducción se desactivó,
porque no está disponible para «Más pequeño con la puntuación objetivo»</translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Elegir carpeta de salida</translation>
    </message>
    <message>
        <source>Clear File List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Eliminar original</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation>Carpeta de salida personalizada</translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation>Mantener estructura de carpetas</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Esfuerzo</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sin pérdida</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Compresión máxima</translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation>Modo con pérdida</translation>
    </message>
    <message>
        <source>Modular</source>
        <translation>Modular</translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation>Submuestreo de croma</translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation>PNG de reserva</translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation>Puntuación objetivo</translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation>En lugar de una sola calidad para todas las imágenes, busca para cada imagen el ajuste cuyo resultado puntúa al menos esto (SSIMULACRA2: 90 muy alta, 80 alta, 70 media) con el menor tamaño. JPEG XL, AVIF, WebP y JPEG. Cada imagen se codifica varias veces.</translation>
    </message>
    <message>
        <source>Target score</source>
        <translation>Puntuación objetivo</translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation>Valores de puntuación objetivo</translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation>70 media, 80 alta, 90 muy alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muy alta</translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation>Conservar solo si ahorra al menos</translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation>Un resultado que ahorra menos de esta parte del tamaño de su origen no se escribe; el origen se queda (también con «Eliminar original») y el archivo figura como omitido.</translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation>Ahorro mínimo en porcentaje</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicados</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation>Después de convertir</translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation>Cómo eliminar</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation>Verificar antes de eliminar</translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation>Antes de eliminar un original, su resultado se abre y se compara con él: cada píxel de un resultado sin pérdida, el archivo reconstruido de un JPEG recomprimido, el tamaño (y la puntuación) de cualquier otro. Un resultado que no pasa la verificación no se guarda y el original se conserva.</translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation>También JPEG</translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation>«Más pequeño con la puntuación objetivo» prueba JPEG XL, AVIF y WebP en cada imagen y conserva el resultado más pequeño que alcanza la puntuación; con esto, también JPEG.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation>No hay carpeta temporal para la vista previa: %1</translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation>El archivo no se convirtió (%1).</translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation>No se pudieron leer las imágenes para mostrarlas.</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>sin pérdida</translation>
    </message>
    <message>
        <source>q %1</source>
        <translation>c %1</translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation> (el lote lo omitiría: ahorra solo un %1 %)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation>Muestra las imágenes píxel a píxel (arrastre para moverlas) o ajustadas a la ventana.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vista previa - %1</translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation>Convirtiendo %1…</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation>La vista previa falló.</translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation>Antes: %1   Después: %2 (%3%4 %)   Puntuación: %5   %6</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation>No se pudo escribir, leer o quitar un archivo temporal de la conversión. Compruebe que la carpeta de salida tiene espacio libre y que puede escribir en ella.</translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation>El archivo ya no está: se movió, renombró o eliminó después de añadirlo a la lista.</translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation>Ningún programa instalado puede leer este tipo de archivo. Instale el decodificador que indica el mensaje o convierta antes el archivo a otro formato.</translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation>Este tipo de archivo no se puede convertir al formato elegido. Elija otro formato para él.</translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation>Las imágenes animadas no se pueden reducir. Convierta este archivo con la reducción desactivada.</translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation>No se pudo leer el número de páginas del archivo: probablemente está dañado.</translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation>El archivo tiene varias páginas; solo se pueden convertir imágenes sueltas. Sepárelo antes en imágenes sueltas.</translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation>La imagen no puede llegar al tamaño de archivo pedido, ni siquiera a la escala más pequeña. Elija un tamaño mayor.</translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation>El codificador se detuvo antes de terminar: falló o lo detuvieron. Puede que el archivo esté dañado o sea demasiado grande para la memoria disponible.</translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation>El codificador no escribió ningún resultado: lo más probable es que el archivo esté dañado o en una variante de su formato que el codificador no lee. Compruebe que se abre en un visor de imágenes.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation>El codificador escribió un resultado vacío: lo más probable es que el archivo esté dañado. Compruebe que se abre en un visor de imágenes.</translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation>El codificador informó de un error; su salida no era fiable y se quitó. Probablemente el archivo está dañado.</translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation>El resultado se guardó, pero no se le pudieron copiar la fecha o los permisos del original.</translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation>El resultado se guardó, pero no se pudo eliminar el original. Compruebe que puede modificar su carpeta.</translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation>El resultado desapareció antes de terminarse: otro programa lo movió o eliminó.</translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation>Otro programa modificó el archivo mientras se convertía; el resultado se descartó y el archivo se conservó. Conviértalo de nuevo cuando ya no se esté escribiendo.</translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation>La copia de metadatos no terminó; el resultado se descartó. Puede que los metadatos del archivo estén dañados: elija otra opción de metadatos.</translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation>El formato elegido no tiene extensión de archivo. Es un fallo del programa: por favor, infórmenos.</translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation>No se pudo decodificar el archivo: está dañado, vacío o en una variante de su formato que el decodificador no lee. Compruebe que se abre en un visor de imágenes.</translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation>No se pudo crear la carpeta de salida. Compruebe que puede escribir en la carpeta superior.</translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation>No se pudo leer el tamaño de un archivo. Compruebe que su disco sigue conectado.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation>El disco está lleno. Libere espacio o elija otra carpeta de salida y vuelva a convertir.</translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation>Esta opción solo convierte archivos JPEG XL; el archivo se dejó como estaba.</translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation>Este archivo JPEG XL no contiene datos para reconstruir un JPEG: no se hizo a partir de un JPEG sin pérdida. Decodifíquelo a PNG en su lugar.</translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation>Esta opción solo convierte archivos JPEG; el archivo se dejó como estaba.</translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation>La imagen declara más píxeles de los que el programa decodifica, para proteger la memoria del equipo. Un archivo dañado o malicioso puede declarar ese tamaño.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation>No se pudo leer el archivo. Compruebe que puede leerlo y que su disco sigue conectado.</translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation>No se puede escribir nada en la carpeta de salida. Compruebe que puede escribir en ella o elija otra carpeta.</translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation>El archivo es mucho mayor de lo que explican sus píxeles, señal de un archivo dañado o malicioso; no se decodificó.</translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation>El archivo no contiene ninguna imagen: está vacío o termina antes de que empiecen sus datos de imagen (una descarga o copia interrumpida). Busque una copia intacta.</translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation>«Sin pérdida más pequeño» no tiene ningún formato que probar. Elija al menos uno.</translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation>El archivo termina antes que sus datos de imagen: quedó cortado (una descarga o copia interrumpida) o está dañado. La parte que falta sale gris en el resultado: compárelo con el original.</translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation>Otro archivo de este lote tiene el mismo nombre de resultado; este resultado se guardó con otro nombre.</translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation>WebP guarda 8 bits por canal; se perdió la precisión adicional de esta imagen. Elija JPEG XL, AVIF o PNG para conservarla.</translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation>No se alcanzó la puntuación objetivo ni con el ajuste más alto; se usó el ajuste más alto.</translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation>La puntuación objetivo no funciona con la reducción; se usó el ajuste de calidad.</translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation>El resultado anotado por una ejecución anterior faltaba o había cambiado; el archivo se volvió a convertir.</translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation>El archivo ya está en el formato de la vigilancia; la vigilancia lo dejó como estaba.</translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation>El nombre del resultado pertenece al resultado de otra imagen; este resultado se guardó con otro nombre.</translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation>No se pudo comparar el resultado con el origen para puntuarlo. Puede que el archivo esté dañado o sea poco común: pruebe con una calidad fija.</translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation>Falta o no funciona un programa que necesita esta conversión. Instale el paquete que indica el mensaje.</translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation>El sistema se negó a tratar un archivo; el mensaje dice cuál y por qué.</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation>Algo falló de un modo que el programa no preveía. Por favor, infórmenos con el mensaje.</translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>El JPEG está dividido en muchas más pasadas de las que escribe cualquier cámara o programa, y decodificarlo llevaría minutos. Así está construido un archivo dañado u hostil; no se decodificó.</translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>El archivo declara muchos más píxeles de los que caben en sus bytes: ninguna imagen real se comprime tanto. Así está construido un archivo dañado u hostil; no se decodificó.</translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation>La imagen es demasiado pequeña para puntuarla, así que se usó el ajuste de calidad.</translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation>Un programa de conversión informó de un problema con el archivo, pero terminó. Lo más probable es que el resultado esté bien; el mensaje dice qué encontró.</translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation>Target Score mide una sola imagen, y una animación tiene muchas. Convierta las animaciones con Target Score desactivado.</translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>El resultado debería contener exactamente los píxeles del original, y no es así. Verificado antes de eliminar: se conservó el original y el resultado no se guardó.</translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>El resultado debería devolver exactamente el archivo JPEG original, y no es así. Verificado antes de eliminar: se conservó el original y el resultado no se guardó.</translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>El resultado no se pudo abrir como imagen: está dañado. Verificado antes de eliminar: se conservó el original y el resultado no se guardó.</translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>El resultado no tiene el tamaño que debería. Verificado antes de eliminar: se conservó el original y el resultado no se guardó.</translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>El resultado ya no alcanza la calidad para la que se hizo. Verificado antes de eliminar: se conservó el original y el resultado no se guardó.</translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation>No se pudo leer el original para compararlo con el resultado, así que no se eliminó nada.</translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation>El resultado se movió o se eliminó después de crearse. Restáurelo desde una copia de seguridad o convierta el original de nuevo.</translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation>Los bytes del resultado cambiaron después de crearse: el disco o un programa lo dañó. Restáurelo desde una copia de seguridad o convierta el original de nuevo.</translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation>El original se modificó después de convertirse (editado o dañado), así que el resultado ya no lo representa. Conviértalo de nuevo si el cambio fue intencionado.</translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation>El resultado se creó y se comprobó, pero la carpeta de salida rechazó su nombre. Compruebe que el disco sigue conectado y que puede escribir en ella; se conservó el original.</translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation>WebP no admite una imagen tan ancha o tan alta. Elija JPEG XL o AVIF, o reduzca la imagen.</translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Los fotogramas de la animación declaran muchos más píxeles de los que sus datos pueden contener, así que decodificarla llenaría gigabytes a partir de un archivo pequeño. Así se construye un archivo dañado u hostil; no se decodificó.</translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation>Convertir esta imagen requiere más memoria de la que este equipo o contenedor da al programa. Cierre otros programas, dé más memoria al contenedor o reduzca antes la imagen.</translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation>Una herramienta se quedó sin la memoria que se le dio y se detuvo; no se escribió nada. Convierta la imagen con menos imágenes a la vez o dé más memoria al programa.</translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation>Otro programa tenía el archivo abierto (un visor, un análisis antivirus, un servicio de sincronización o de miniaturas) y siguió en uso mientras el programa esperaba. No se perdió nada: el original está donde estaba. Cierre el otro programa y vuelva a convertir.</translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation>El resultado habría tenido el nombre de su propio original. «Reemplazar» nunca reemplaza un original salvo que «Eliminar original» esté activado, así que el resultado se guardó con el siguiente nombre libre.</translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation>La imagen se convirtió en su sitio: con «Reemplazar» y «Eliminar original» activados, su resultado se comprobó y después tomó el nombre del original.</translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation>El resultado tiene los píxeles correctos pero no el perfil de color del original, así que mostraría otros colores. Elija una opción de metadatos que conserve el perfil, u otro formato.</translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation>El resultado cambió después de crearse (editado, reemplazado o dañado): su tamaño no es el registrado. Vuelva a convertir el original si aún lo tiene.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation>Tema oscuro</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Eliminar original</translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation>Sin ventanas de errores</translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation>Entrada - Sin ordenación</translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation>JPEG XL - Activar esfuerzo 10</translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation>JPEGLI - Sin barrido progresivo</translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation>Reducción - Remuestreo propio</translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation>Control de calidad - Ajustar a valores individuales</translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation>JPEG XL - Recompresión JPEG automática</translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation>Sonido al terminar la conversión</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation>Codificador JPEG</translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation>Parámetros adicionales del codificador</translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation>Registro - Omitir archivos ya convertidos</translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation>Anota el resultado de cada archivo en un archivo SQLite. Un archivo ya convertido con los mismos ajustes, y cada resultado anotado allí, queda fuera de lotes y vigilancias posteriores, sea cual sea la opción de duplicados. Guarde el registro en un disco local.</translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation>SQLite (*.sqlite *.db);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation>Desactivar al iniciar</translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation>Calculando el tiempo restante…</translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation>Casi terminado…</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation>Cuántas imágenes se convierten a la vez. Más es más rápido; menos deja el equipo libre para otras tareas.</translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation>Si el nombre de un resultado ya existe: «Renombrar» añade (1), (2)…; «Reemplazar» sobrescribe; «Omitir» deja el archivo como está.</translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation>Vacía la lista de archivos al terminar un lote.</translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation>Elimina cada origen en cuanto su resultado está a salvo. Úselo si solo quiere los archivos nuevos.</translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation>«A la papelera» se puede deshacer desde la papelera; «Definitivamente», no.</translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation>Pone cada resultado junto a su imagen de origen.</translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation>Pone los resultados en una carpeta de su elección.</translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation>La carpeta donde van los resultados (se crea si falta).</translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation>Elige la carpeta de salida.</translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation>Reproduce las subcarpetas de las carpetas añadidas dentro de la carpeta de salida, en lugar de poner todos los resultados juntos.</translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation>El formato de los resultados. JPEG XL y AVIF son los más pequeños; JPEG y PNG se abren en todas partes.</translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation>Cuánto se esfuerza el codificador: más da archivos más pequeños y tarda más. La calidad no cambia.</translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation>Prueba dos esfuerzos y conserva el resultado más pequeño. Más lento; úselo para archivos donde cada byte cuenta.</translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation>Calidad visual: más se ve mejor y da archivos más grandes. 70–90 va bien para la mayoría de las fotos.</translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation>Conserva cada píxel exactamente. Úselo para capturas, dibujos y originales; las fotos crecen mucho.</translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation>Dedica mucho más tiempo a archivos sin pérdida algo más pequeños.</translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation>El modo modular de JPEG XL para imágenes con pérdida: puede ir mejor con dibujos y colores planos que con fotos.</translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation>Incluye PNG sin pérdida entre los formatos probados; se conserva el resultado más pequeño.</translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation>Incluye WebP sin pérdida entre los formatos probados; se conserva el resultado más pequeño.</translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation>Incluye JPEG XL sin pérdida entre los formatos probados; se conserva el resultado más pequeño.</translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation>Con qué detalle se guarda el color. 4:4:4 conserva bordes de color nítidos; 4:2:0 ocupa menos.</translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation>Si un archivo JPEG XL no contiene un JPEG que reconstruir, lo decodifica a PNG en lugar de fallar.</translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation>Reduce las imágenes grandes antes de convertir. Las imágenes pequeñas nunca crecen.</translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation>Cómo se elige el nuevo tamaño: un porcentaje, un recuadro, el lado más largo o más corto, o un tamaño de archivo.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>El nuevo tamaño como porcentaje del original.</translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation>El ancho máximo de una imagen; se mantienen las proporciones.</translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation>El alto máximo de una imagen; se mantienen las proporciones.</translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation>El tamaño máximo de un resultado; la imagen se reduce hasta que quepa.</translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation>La longitud máxima del lado más largo.</translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation>La longitud máxima del lado más corto.</translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation>El filtro con que se reducen las imágenes. «Predeterminado» va bien para fotos; otros pueden ir mejor para dibujos o pixel art.</translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation>Da a cada resultado la fecha y hora de su archivo de origen, para que las aplicaciones de fotos lo ordenen como antes.</translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation>Qué pasa con los datos de la cámara, la ubicación y el perfil de color: lo que haga el codificador, o ExifTool copiándolos o quitándolos. «Borrado total» quita también el perfil de color.</translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation>Cambia entre el tema oscuro y el claro.</translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation>Desactiva «Reducir» cada vez que se inicia el programa, para que ningún lote reduzca imágenes por descuido.</translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation>Desactiva «Eliminar original» cada vez que se inicia el programa, para que ningún lote elimine orígenes por descuido.</translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation>No abre la tabla de errores por sí sola tras un lote; el resumen sigue contando los errores.</translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation>Mantiene la lista en el orden en que se añadieron los archivos, que es también el orden de conversión.</translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation>Permite el esfuerzo 10 de JPEG XL: muy lento, para los últimos bytes.</translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation>Escribe JPEG que se cargan de arriba abajo en lugar de borroso a nítido; algunos aparatos antiguos lo necesitan.</translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation>Muestra la elección del filtro de remuestreo en la pestaña Modificar.</translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation>Hace que el control de calidad avance de un paso en un paso.</translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation>Convierte los JPEG de origen a JPEG XL sin pérdida (un 20 % más pequeños y reversibles), sea cual sea la calidad elegida.</translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation>Reproduce un sonido al terminar un lote, para lotes largos que deja funcionando.</translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation>El volumen del sonido final.</translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation>El codificador JPEG: JPEGLI da archivos más pequeños con la misma calidad; libjpeg es el clásico.</translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation>Pasa argumentos adicionales a los codificadores de abajo. Para expertos: argumentos erróneos hacen fallar las conversiones.</translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation>Argumentos adicionales para cjxl (JPEG XL), separados por espacios.</translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation>Argumentos adicionales para avifenc (AVIF), separados por espacios.</translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation>Argumentos adicionales para cjpegli (JPEG), separados por espacios.</translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation>Argumentos adicionales para ImageMagick (WebP, JPEG con libjpeg), separados por espacios.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation>Hay una versión nueva (%1).</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation>Esta versión está al día.</translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation>Falta la clave &apos;latest_version&apos; en el JSON</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Leer más</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Buscador de actualizaciones</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpdateRunner</name>
    <message>
        <source>Version file not found.</source>
        <translation>No se encontró el archivo de versión.</translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation>Error interno del servidor.</translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation>Error, código de estado: %1</translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation>No se pudo leer el JSON.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation>No se pudo conectar con el servidor.</translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation>Archivos vigilados</translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation>Archivos vigilados</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Mostrar errores</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation>KESTROVA_TOOLS es «%1»; puede ser «bundled» o «system».</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Herramientas del sistema</translation>
    </message>
</context>
</TS>
