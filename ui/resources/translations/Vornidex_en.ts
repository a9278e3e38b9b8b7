<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>The printer reports a print record of %n byte; at most %1 bytes can be read.</numerusform>
            <numerusform>The printer reports a print record of %n bytes; at most %1 bytes can be read.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
