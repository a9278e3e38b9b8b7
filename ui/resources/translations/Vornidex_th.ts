<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>เปิด &quot;%1&quot; ไม่ได้: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; ไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>ไฟล์ &quot;%1&quot; มีขนาด %2 ไบต์ เกิน %3 ไบต์ที่ไฟล์ประเภทนี้มีได้</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>อ่าน &quot;%1&quot; ไม่ได้: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>ไฟล์ &quot;%1&quot; มีขนาดเกิน %2 ไบต์ที่ไฟล์ประเภทนี้มีได้</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>อ่านรูปภาพไม่ได้: %1</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>ชื่อองค์ประกอบยาวเกิน %1 อักขระที่ชื่อหนึ่งมีได้</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>องค์ประกอบมีแอตทริบิวต์เกิน %1 รายการที่องค์ประกอบหนึ่งมีได้</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>ฉลากมีรายการเกิน %1 รายการที่ฉลากหนึ่งมีได้</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>ฉลากมีตัวแปรและตัวนับเกิน %1 รายการที่ฉลากหนึ่งมีได้</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>รูปภาพขนาด %1 x %2 พิกเซลเกิน %3 พิกเซลที่รูปภาพหนึ่งรูปมีได้</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>รูปภาพของฉลากนี้มีจำนวนพิกเซลเกิน %1 พิกเซลที่ฉลากหนึ่งใบมีได้</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>เปิด &quot;%1&quot; เพื่อเขียนไม่ได้: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>เขียน &quot;%1&quot; ไม่ได้: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>อีลิเมนต์ซ้อนกันลึกเกินไป</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>ไฟล์ฉลากไม่มีการประกาศชนิดเอกสาร</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>การอ้างอิงเอนทิตีที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>คีย์ &quot;%1&quot; ไม่ใช่ชื่อ XML ที่ถูกต้อง จึงไม่ได้บันทึกฉลาก</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>รูปภาพขนาด %1 x %2 พิกเซลจะทำให้ฉลากนี้มีพิกเซลเกิน %3 พิกเซลที่ฉลากหนึ่งใบมีได้</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>ไฟล์ฉลากจะมีขนาด %1 ไบต์ เกิน %2 ไบต์ที่ไฟล์ฉลากหนึ่งไฟล์มีได้</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>คีย์ &quot;%1&quot; ยาวเกิน %2 อักขระที่คีย์หนึ่งมีได้ จึงไม่ได้บันทึกฉลาก</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>กำหนดตัวแปรและตัวนับ</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>ตัวแปร</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>ตัวนับ</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>ความยาว</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>การจัดแนว</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>อักขระเติม</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>ค่าที่เพิ่ม</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>ข้อความแจ้ง</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ค่า</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>อ่านจากเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>กึ่งกลาง</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>แก้ไขบาร์โค้ด</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>ซ้าย(มม.)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>บน(มม.)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>ความสูง(มม.)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>การจัดแนวนอน</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>แท่งแคบ</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>แท่งกว้าง</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>ชนิดบาร์โค้ด</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>ข้อความใต้บาร์โค้ด</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>องศา</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>ข้อมูลบาร์โค้ด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>จัดชิดซ้าย</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>จัดกึ่งกลางแนวนอน</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>จัดชิดขวา</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>กึ่งกลาง</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>รูปแบบข้อมูลบาร์โค้ดไม่ถูกต้อง นอกเครื่องหมายคำพูดใส่ได้เฉพาะตัวแปร และไม่อนุญาตให้ใช้อักขระอื่น</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>แก้ไขกรอบ</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>ซ้าย(มม.)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>บน(มม.)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>ความกว้าง(มม.)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>ความสูง(มม.)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>ความหนา(มม.)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>แก้ไขรูปภาพ</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>ความกว้าง(พิกเซล)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>ความสูง(พิกเซล)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>การหมุน</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>แปลงเป็นขาวดำ</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>รูปต้นฉบับ</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>รูปที่แปลงแล้ว</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>ดิทเทอริง</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>ค่าขีดแบ่ง</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>ขนาดรูปภาพต้องไม่เกิน %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>แก้ไขเส้น</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>จุดเริ่ม X(มม.)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>จุดเริ่ม Y(มม.)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>จุดสิ้นสุด X(มม.)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>จุดสิ้นสุด Y(มม.)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>ความหนา (มม.)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>black</source>
        <translation>ดำ</translation>
    </message>
    <message>
        <source>white</source>
        <translation>ขาว</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>แก้ไขคิวอาร์โค้ด</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>ซ้าย(มม.)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>บน(มม.)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>การจัดแนวนอน</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>ความกว้างโมดูล</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>ระดับการแก้ไขข้อผิดพลาด</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>ข้อมูลคิวอาร์โค้ด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>จัดชิดซ้าย</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>จัดกึ่งกลางแนวนอน</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>จัดชิดขวา</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>รูปแบบข้อมูลคิวอาร์โค้ดไม่ถูกต้อง นอกเครื่องหมายคำพูดใส่ได้เฉพาะตัวแปร และไม่อนุญาตให้ใช้อักขระอื่น</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>แก้ไขสี่เหลี่ยม</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>ซ้าย(มม.)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>บน(มม.)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>ความกว้าง(มม.)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>ความสูง(มม.)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>black</source>
        <translation>ดำ</translation>
    </message>
    <message>
        <source>white</source>
        <translation>ขาว</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>แก้ไขข้อความ</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>ซ้าย(มม.)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>บน(มม.)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>ชื่อฟอนต์</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>ขนาดฟอนต์</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>อัตราขยายความกว้าง</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>อัตราขยายความสูง</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>การจัดแนวนอน</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>การจัดแนวตั้ง</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>ตัวหนา</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>กลับสี</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>ขีดเส้นใต้</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>องศา</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>ข้อมูลข้อความ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>จัดชิดซ้าย</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>จัดกึ่งกลางแนวนอน</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>จัดชิดขวา</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>จัดชิดบน</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>จัดกึ่งกลางแนวตั้ง</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>จัดชิดล่าง</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>ฟอนต์ของเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>ฟอนต์เริ่มต้นของระบบ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>รูปแบบข้อมูลข้อความไม่ถูกต้อง นอกเครื่องหมายคำพูดใส่ได้เฉพาะตัวแปร และไม่อนุญาตให้ใช้อักขระอื่น</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>ฟอร์มในเครื่องพิมพ์</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>ตั้งค่าฉลาก</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>ความกว้าง(มม.)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>ความสูง(มม.)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>ความเร็วการพิมพ์(มม./วินาที)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>ความเข้มการพิมพ์</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>พิมพ์กลับหัว</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>รูปแบบวันที่</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>รูปแบบเวลา</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>ฉลากใหม่</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>เปิดฉลาก</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>บันทึกฉลากเป็น</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>ดึงฟอร์มจากเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>เก็บฉลากปัจจุบันลงเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>เก็บฉลากหลายไฟล์ลงเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>ยกเลิกการเลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>ย้ายไปบนสุด</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>ย้ายไปล่างสุด</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>หมุนฉลากตามเข็มนาฬิกา</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>พอดีความกว้าง</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>พอดีความสูง</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>พอดีหน้าต่าง</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>ขนาดจริง</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>บาร์โค้ด</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>คิวอาร์โค้ด</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>สี่เหลี่ยม</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>เส้น</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>กรอบ</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>จัดชิดซ้าย</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>จัดกึ่งกลางแนวนอน</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>จัดชิดขวา</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>จัดชิดบน</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>จัดกึ่งกลางแนวตั้ง</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>จัดชิดล่าง</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>วางกึ่งกลางฉลากแนวนอน</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>วางกึ่งกลางฉลากแนวตั้ง</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>กระจายระยะห่างแนวนอนให้เท่ากัน</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>กระจายระยะห่างแนวตั้งให้เท่ากัน</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>พิมพ์ทดสอบ</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>พิมพ์ฟอร์ม</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>ตั้งค่าฉลาก</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>กำหนดตัวแปร</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>ตั้งค่าพอร์ต</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>การตั้งค่าอื่นๆ</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>เปิดการบันทึกประวัติการพิมพ์</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>ปิดการบันทึกประวัติการพิมพ์</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>อ่านประวัติการพิมพ์จากเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>ล้างประวัติการพิมพ์ในเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>ใช้ภาษาของระบบ</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>แสดงหน้าต่างดีบัก</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>วาด</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>จัดวาง</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>พิมพ์</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>ประวัติ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>ดีบัก</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>รูปแบบไม่เข้ากัน จึงละเว้นตัวแปรนี้</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>พิมพ์ทดสอบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>การเก็บฟอร์มหยุดลงเมื่อเกิดข้อผิดพลาดครั้งแรก</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>เก็บแล้ว: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>ไม่ได้เก็บ: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>สอบถามประวัติไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>ไม่มีประวัติ</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>ล้างประวัติสำเร็จ</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>ล้างประวัติไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>ไม่สามารถอ่านบางบรรทัดของฟอร์ม %1 ได้</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>ต้องการบันทึกการเปลี่ยนแปลงของฉลากหรือไม่</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>รายการที่ไม่ได้รวมไว้ใน &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>ไม่ได้คัดลอกรายการ %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>เลือกฟอร์ม</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>ป้อนตัวแปร</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>โหลดตัวแปรจาก Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>เลือกไฟล์ Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>ชุด</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>สำเนา</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>พิมพ์</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>โปรแกรมเริ่มทำงานด้วยการตั้งค่าเริ่มต้นและจะไม่บันทึกการตั้งค่า</translation>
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
        <translation>ภาษาอังกฤษ</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>ภาษาจีน</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>ภาษาจีนตัวย่อ</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>ภาษาจีนตัวเต็ม</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>ภาษาญี่ปุ่น</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>ภาษาเกาหลี</translation>
    </message>
    <message>
        <source>French</source>
        <translation>ภาษาฝรั่งเศส</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>ภาษาสเปน</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>ภาษาไทย</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>ภาษาอาหรับ</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ภาษารัสเซีย</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ภาษาโปรตุเกส</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ภาษาเยอรมัน</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>ภาษาอิตาลี</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ภาษากรีก</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>ภาษาดัตช์</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ภาษาโปแลนด์</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>ภาษาบัลแกเรีย</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>ภาษาเอสโตเนีย</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>ภาษาเดนมาร์ก</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>ภาษาฟินแลนด์</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>ภาษาเช็ก</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>ภาษาโรมาเนีย</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>ภาษาสโลวีเนีย</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>ภาษาสวีเดน</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ภาษาฮังการี</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ภาษาเวียดนาม</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>ภาษาสโลวัก</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ภาษายูเครน</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>วัตถุ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>บาร์โค้ด</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>รูปทรง</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>เส้น</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>สี่เหลี่ยม</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>กรอบ</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>คิวอาร์โค้ด</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>ตาราง</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>เลือกฟอร์มที่ใช้งาน</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>รูปภาพ &quot;%1&quot; มีขนาด %2 x %3 พิกเซล รูปภาพมีได้ไม่เกิน %4 พิกเซล</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>เลือกรูปภาพ</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>รูปภาพ &quot;%1&quot; มีขนาด %2 x %3 พิกเซล แต่ละด้านของรูปภาพต้องไม่เกิน %4 พิกเซล</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>อ่านรูปภาพ &quot;%1&quot; ไม่ได้: %2</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>เลือกพอร์ต</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>เลือกอัตโนมัติ</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>การตั้งค่าและการวินิจฉัย</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>พิมพ์และตั้งค่า</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>ตั้งนาฬิกา</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>อ่านนาฬิกา</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>รีเซ็ตเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>วินิจฉัย</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>รายการฟอร์ม</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>อัปเดตสำเร็จ</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>อัปเดตไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>ไม่ได้บันทึกการตั้งค่า</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>หน้าต่างดีบัก</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>คำสั่งดาวน์โหลดฉลาก</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>คำสั่งพิมพ์ฉลาก</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>ดาวน์โหลดฉลาก</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>พิมพ์ฉลาก</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>เก็บฟอร์มลงเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>เก็บเป็น</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>ฟอร์มที่มีอยู่</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>เก็บ</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 มีอยู่แล้ว
ต้องการแทนที่หรือไม่</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>แทนที่ไฟล์</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>ใช้ชื่อฟอร์มนี้ไม่ได้</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>คำตอบของเครื่องพิมพ์ยาวเกิน %1 ไบต์</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>สอบถามข้อมูลหน่วยความจำไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>พื้นที่ไม่พอสำหรับเก็บฟอร์ม</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>ส่งไปยังเครื่องพิมพ์สำเร็จ</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>ส่งไปยังเครื่องพิมพ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>กำลังส่ง...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>กำลังสอบถาม...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>สอบถามเนื้อหาฟอร์มไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>สอบถามเนื้อหาฟอร์มสำเร็จ</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 ไม่ใช่อุปกรณ์เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>เปิดพอร์ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>เวอร์ชันต่ำเกินไป</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>ไม่ได้รับข้อมูล</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>เปิดพอร์ตสำเร็จ</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>ไม่มีรายงานสถานะจากเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>กำลังปิด...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>ปิดแล้ว</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>เครื่องพิมพ์รายงานประวัติการพิมพ์ขนาด %n ไบต์ อ่านได้สูงสุด %1 ไบต์</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>สอบถามประวัติการพิมพ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>สอบถามประวัติการพิมพ์สำเร็จ</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>วันที่และเวลา</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>กำลังล้าง...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>ล้างประวัติการพิมพ์สำเร็จ</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>ล้างประวัติการพิมพ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>ขนาดฉลากเกินพื้นที่ที่พิมพ์ได้</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>โปรดกดยกเลิก แล้วแก้ไขขนาดฉลากไม่ให้เกินพื้นที่ที่พิมพ์ได้</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>ขนาดฉลาก</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>ขนาดที่พิมพ์ได้</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>ผู้ใช้ยกเลิกเนื่องจากขนาดฉลากเกินช่วง</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>กำลังตรวจสอบการเชื่อมต่อเครื่องพิมพ์...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>เชื่อมต่อเครื่องพิมพ์แล้ว</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>เครื่องพิมพ์ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>ตรวจสอบการเชื่อมต่อไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>สอบถามฟอร์มที่ใช้งานอยู่ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>สอบถามฟอร์มที่ใช้งานอยู่สำเร็จ</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>สอบถามตัวแปรสำเร็จ</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>สอบถามตัวแปรไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>สอบถามข้อมูลฟอร์มไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>สอบถามข้อมูลฟอร์มสำเร็จ</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>สอบถามข้อมูลหน่วยความจำสำเร็จ</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>สอบถามข้อมูลเวลาไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>สอบถามข้อมูลเวลาสำเร็จ</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>ไม่พบ %1 (เชื่อมต่อเครื่องพิมพ์แล้วหรือยัง?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>การเชื่อมต่อกับเครื่องพิมพ์ขาดหาย</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>เขียนไปยัง %1 ไม่สำเร็จ: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>สเปรดชีต &quot;%1&quot; มีขนาดใหญ่เกินไป: พิมพ์ได้สูงสุด %2 แถวและ %3 คอลัมน์</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>สเปรดชีต &quot;%1&quot; มีขนาดใหญ่กว่า %2 MB</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>สเปรดชีต &quot;%1&quot; มีไบต์ศูนย์ในบรรทัดที่ %2</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>สเปรดชีต &quot;%1&quot; มีเครื่องหมายอัญประกาศที่เปิดในบรรทัดที่ %2 แต่ไม่มีการปิด</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>ไม่สามารถเปิดสเปรดชีต &quot;%1&quot; ได้</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>&quot;%1&quot; ไม่ใช่ไฟล์ .xls หรือ .csv</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>เวิร์กบุ๊ก &quot;%1&quot; ได้รับการป้องกันด้วยรหัสผ่าน</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>เวิร์กบุ๊ก &quot;%1&quot; ไม่มีเวิร์กชีต</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>ไม่สามารถอ่านเวิร์กบุ๊ก &quot;%1&quot; ได้: ไฟล์เสียหายหรือไม่ใช่เวิร์กบุ๊ก Excel 97-2003</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>รูปภาพเสียหาย</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>มีจำนวนสแกนเกิน %1 ครั้งที่รูปภาพ JPEG มีได้</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>ไม่ใช่รูปภาพในรูปแบบ BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP หรือ WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>มีขนาด %1 x %2 พิกเซล แต่ละด้านของรูปภาพต้องไม่เกิน %3 พิกเซล และรวมทั้งหมดไม่เกิน %4 พิกเซล</translation>
    </message>
</context>
</TS>
