<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» no es un archivo normal.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>El archivo «%1» tiene %2 bytes, más de los %3 bytes que puede tener un archivo así.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>El archivo «%1» tiene más de los %2 bytes que puede tener un archivo así.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>No se puede leer una imagen: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Un nombre de elemento supera los %1 caracteres que puede tener un nombre.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Un elemento tiene más de los %1 atributos que puede tener un elemento.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>La etiqueta tiene más de los %1 objetos que puede tener una etiqueta.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>La etiqueta tiene más de las %1 variables y contadores que puede tener una etiqueta.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Una imagen de %1 x %2 píxeles supera los %3 píxeles que puede tener una imagen.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Las imágenes de esta etiqueta superan los %1 píxeles que puede tener una etiqueta.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>No se puede abrir «%1» para escribir: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Los elementos están anidados a demasiada profundidad.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>El archivo de etiqueta no tiene declaración de tipo de documento.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Referencia de entidad desconocida.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>La clave «%1» no es un nombre XML válido; la etiqueta no se ha guardado.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Una imagen de %1 x %2 píxeles daría a esta etiqueta más de los %3 píxeles que puede tener una etiqueta.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>El archivo de etiqueta tendría %1 bytes, más de los %2 bytes que puede tener un archivo de etiqueta.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>La clave «%1» supera los %2 caracteres que puede tener una clave; la etiqueta no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Definir variables y contadores</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Carácter de relleno</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Texto de solicitud</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Desde la impresora</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Editar código de barras</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Izquierda (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Arriba (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Alineación horizontal</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Barra estrecha</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Barra ancha</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Texto legible</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Datos del código de barras</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Formato de datos del código de barras no válido. Fuera de las comillas solo puede haber variables; no se permite ningún otro carácter.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Editar marco</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Izquierda (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Arriba (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Ancho (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Grosor (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Ancho (píxeles)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Alto (píxeles)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarización</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Imagen original</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Imagen convertida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>El tamaño de la imagen no puede superar %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Editar línea</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>X inicial (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Y inicial (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>X final (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Y final (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Grosor (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Editar código QR</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Izquierda (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Arriba (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Alineación horizontal</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Ancho de módulo</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Datos del código QR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Formato de datos del código QR no válido. Fuera de las comillas solo puede haber variables; no se permite ningún otro carácter.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Editar rectángulo</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Izquierda (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Arriba (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Ancho (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Izquierda (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Arriba (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Ampliación de ancho</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Ampliación de alto</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Alineación horizontal</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Alineación vertical</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Datos del texto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Fuente de la impresora</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Fuente predeterminada del sistema</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Formato de datos del texto no válido. Fuera de las comillas solo puede haber variables; no se permite ningún otro carácter.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Formularios en la impresora</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Configuración de etiqueta</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Ancho (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Velocidad de impresión (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Densidad de impresión</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Impresión girada 180°</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Abrir etiqueta</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Guardar etiqueta como</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Obtener formularios de la impresora</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Almacenar la etiqueta actual en la impresora</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Almacenar varias etiquetas desde archivos en la impresora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Girar la etiqueta en sentido horario</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Ajustar al alto</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Alinear al centro horizontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Alinear al centro verticalmente</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Centrar horizontalmente en la etiqueta</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Centrar verticalmente en la etiqueta</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Distribuir espaciado horizontal</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Distribuir espaciado vertical</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Impresión de prueba</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Impresión de formulario</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Configuración de etiqueta</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Definir variables</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Configuración del puerto</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Otra configuración</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Activar el guardado del registro de impresión</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Desactivar el guardado del registro de impresión</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Leer el registro de impresión de la impresora</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Borrar el registro de impresión de la impresora</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Mostrar ventana de depuración</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Formato incompatible. Se ha ignorado la variable.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Error en la impresión de prueba</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>El almacenamiento de los formularios se detuvo en el primer fallo.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Almacenados: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>No almacenados: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Error al consultar el registro</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Sin registros</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Registro borrado</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Error al borrar el registro</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>No se pudieron leer algunas líneas del formulario %1</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>¿Guardar los cambios de la etiqueta?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Omitido de «%1»:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Los elementos no se copiaron. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Seleccionar formulario</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Introducir variables</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Cargar variables desde Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Seleccionar archivo de Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>El programa se inicia con su configuración predeterminada y no la guarda.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabla</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Seleccionar formulario activo</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>La imagen «%1» mide %2 x %3 píxeles; una imagen puede tener como máximo %4 píxeles.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>La imagen «%1» mide %2 x %3 píxeles; una imagen puede tener como máximo %4 píxeles por lado.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer la imagen «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Seleccionar puerto</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Selección automática</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Configuración y diagnóstico</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Impresión y configuración</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Ajustar reloj</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Leer reloj</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Restablecer impresora</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Lista de formularios</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Actualización correcta</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Error al actualizar</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>La configuración no se guarda.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Ventana de depuración</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Comando de envío de etiqueta</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Comando de impresión de etiqueta</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Enviar etiqueta</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimir etiqueta</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Almacenar formulario en la impresora</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Almacenar como</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Formularios existentes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Almacenar</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Reemplazar archivo</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Nombre de formulario rechazado</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>la respuesta de la impresora supera los %1 bytes</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Error al consultar la información de memoria</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>No hay espacio suficiente para almacenar el formulario</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Enviado a la impresora</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Error al enviar a la impresora</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Consultando...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Error al consultar el contenido del formulario</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Contenido del formulario consultado</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 no es una impresora</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Error al abrir el puerto</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Versión demasiado antigua</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>No se recibieron datos</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Puerto abierto</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>La impresora no envía su estado</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Cerrando...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>La impresora indica un registro de impresión de %n byte; se pueden leer como máximo %1 bytes.</numerusform>
            <numerusform>La impresora indica un registro de impresión de %n bytes; se pueden leer como máximo %1 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Error al consultar el registro de impresión</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Registro de impresión consultado</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Borrando...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Registro de impresión borrado</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Error al borrar el registro de impresión</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>El tamaño de la etiqueta supera el área imprimible</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Pulse Cancelar y cambie el tamaño de la etiqueta para que no supere el área imprimible</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Tamaño de la etiqueta</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Tamaño imprimible</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Cancelado por el usuario: el tamaño de la etiqueta supera el área imprimible</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Comprobando la conexión con la impresora...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Impresora conectada</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>La impresora no responde</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Error al comprobar la conexión</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Error al consultar el formulario activo</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Formulario activo consultado</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Variables consultadas</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Error al consultar las variables</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Error al consultar la información de formularios</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Información de formularios consultada</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Información de memoria consultada</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Error al consultar la hora</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Hora consultada</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 no existe (¿está conectada la impresora?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>se perdió la conexión con la impresora</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>la impresora</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>falló la escritura en %1: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>La hoja de cálculo «%1» es demasiado grande: se pueden imprimir como máximo %2 filas y %3 columnas.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>La hoja de cálculo «%1» ocupa más de %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>La hoja de cálculo «%1» contiene un byte nulo en la línea %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>La hoja de cálculo «%1» tiene unas comillas abiertas en la línea %2 que nunca se cierran.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>No se puede abrir la hoja de cálculo «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>«%1» no es un archivo .xls ni .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>El libro «%1» está protegido con contraseña.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>El libro «%1» no tiene ninguna hoja de cálculo.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>No se puede leer el libro «%1»: está dañado o no es un libro de Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>está dañada</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>tiene más de los %1 barridos que puede tener una imagen JPEG</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>no es una imagen en formato BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP o WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>mide %1 x %2 píxeles; una imagen puede tener como máximo %3 píxeles por lado y %4 píxeles en total</translation>
    </message>
</context>
</TS>
