<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>تعذّر فتح &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>حجم الملف &quot;%1&quot; هو %2 بايت، وهو أكثر من %3 بايت المسموح بها لمثل هذا الملف.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>تعذّرت قراءة &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>حجم الملف &quot;%1&quot; أكبر من %2 بايت المسموح بها لمثل هذا الملف.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>تعذّرت قراءة صورة: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>اسم عنصر أطول من %1 حرفًا المسموح بها للاسم.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>عنصر له أكثر من %1 سمة المسموح بها للعنصر.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>الملصق يحتوي على أكثر من %1 عنصر المسموح بها للملصق.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>الملصق يحتوي على أكثر من %1 متغير وعداد المسموح بها للملصق.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>صورة بحجم %1 x %2 بكسل تتجاوز الحد المسموح به لصورة واحدة وهو %3 بكسل.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>صور هذا الملصق تتجاوز الحد المسموح به لملصق واحد وهو %1 بكسل.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>تعذّر فتح &quot;%1&quot; للكتابة: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>تعذّرت الكتابة في &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>العناصر متداخلة بعمق زائد.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>ملف الملصق لا يحتوي على تعريف لنوع المستند.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>مرجع كيان غير معروف.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>المفتاح &quot;%1&quot; ليس اسم XML صالحًا؛ لم يُحفظ الملصق.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>صورة بحجم %1 x %2 بكسل ستجعل هذا الملصق يتجاوز الحد المسموح به لملصق واحد وهو %3 بكسل.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>سيكون حجم ملف الملصق %1 بايت، وهو أكثر من %2 بايت المسموح بها لملف الملصق.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>المفتاح &quot;%1&quot; أطول من %2 حرفًا المسموح بها للمفتاح؛ لم يُحفظ الملصق.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>تعريف المتغيرات والعدادات</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>المتغيرات</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>العدادات</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>حرف الحشو</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>مقدار الزيادة</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>نص المطالبة</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>من الطابعة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>تحرير الرمز الشريطي</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>اليسار (مم)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>الأعلى (مم)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>الارتفاع (مم)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>المحاذاة الأفقية</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>الشريط الضيق</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>الشريط العريض</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>نوع الرمز الشريطي</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>النص المقروء</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>بيانات الرمز الشريطي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>محاذاة لليسار</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>توسيط أفقي</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>محاذاة لليمين</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>تنسيق بيانات الرمز الشريطي غير صالح. لا يُسمح خارج علامات الاقتباس إلا بالمتغيرات، ولا يُسمح بأي أحرف أخرى.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>تحرير الإطار</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>اليسار (مم)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>الأعلى (مم)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>العرض (مم)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>الارتفاع (مم)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>السُمك (مم)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>تحرير الصورة</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>العرض (بكسل)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>الارتفاع (بكسل)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>التدوير</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>التحويل إلى أبيض وأسود</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>الصورة الأصلية</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>الصورة المحوّلة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>التنقيط</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>العتبة</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>لا يمكن أن يتجاوز حجم الصورة ‎%1x%2‎</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>تحرير الخط</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>بداية X (مم)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>بداية Y (مم)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>نهاية X (مم)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>نهاية Y (مم)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>السُمك (مم)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>تحرير رمز QR</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>اليسار (مم)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>الأعلى (مم)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>المحاذاة الأفقية</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>عرض الوحدة</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>تصحيح الأخطاء</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>بيانات رمز QR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>محاذاة لليسار</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>توسيط أفقي</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>محاذاة لليمين</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>تنسيق بيانات رمز QR غير صالح. لا يُسمح خارج علامات الاقتباس إلا بالمتغيرات، ولا يُسمح بأي أحرف أخرى.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>تحرير المستطيل</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>اليسار (مم)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>الأعلى (مم)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>العرض (مم)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>الارتفاع (مم)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>اليسار (مم)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>الأعلى (مم)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>اسم الخط</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>تكبير العرض</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>تكبير الارتفاع</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>المحاذاة الأفقية</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>المحاذاة العمودية</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>معكوس</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>بيانات النص</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>محاذاة لليسار</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>توسيط أفقي</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>محاذاة لليمين</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>محاذاة للأعلى</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>توسيط عمودي</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>محاذاة للأسفل</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>خط الطابعة</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>خط النظام الافتراضي</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>تنسيق بيانات النص غير صالح. لا يُسمح خارج علامات الاقتباس إلا بالمتغيرات، ولا يُسمح بأي أحرف أخرى.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>النماذج في الطابعة</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>إعداد الملصق</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>العرض (مم)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>الارتفاع (مم)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>سرعة الطباعة (مم/ث)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>كثافة الطباعة</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>طباعة مقلوبة</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>تنسيق التاريخ</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>تنسيق الوقت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>ملصق جديد</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>فتح ملصق</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>حفظ الملصق باسم</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>جلب النماذج المخزنة في الطابعة</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>تخزين الملصق الحالي في الطابعة</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>تخزين عدة ملصقات من ملفات في الطابعة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>إحضار إلى المقدمة</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>إرسال إلى الخلف</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>تدوير الملصق باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>ملاءمة العرض</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>ملاءمة الارتفاع</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>ملاءمة النافذة</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>رمز شريطي</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>إطار</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>محاذاة لليسار</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>توسيط أفقي</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>محاذاة لليمين</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>محاذاة للأعلى</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>توسيط عمودي</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>محاذاة للأسفل</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>توسيط أفقي في الملصق</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>توسيط عمودي في الملصق</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>توزيع المسافات الأفقية بالتساوي</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>توزيع المسافات العمودية بالتساوي</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>طباعة تجريبية</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>طباعة النموذج</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>إعداد الملصق</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>تعريف المتغيرات</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>إعدادات المنفذ</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>إعدادات أخرى</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>تفعيل حفظ سجل الطباعة</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>تعطيل حفظ سجل الطباعة</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>قراءة سجل الطباعة من الطابعة</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>مسح سجل الطباعة في الطابعة</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>اتباع لغة النظام</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>إظهار نافذة التصحيح</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>رسم</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>تخطيط</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>إعدادات</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>تصحيح</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>التنسيق غير متوافق. تم تجاهل المتغير.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>فشلت الطباعة التجريبية</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>توقف تخزين النماذج عند أول خطأ.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>تم التخزين: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>لم يُخزَّن: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>فشل الاستعلام عن السجل</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>لا توجد إدخالات</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>تم مسح السجل بنجاح</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>فشل مسح السجل</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>تعذّرت قراءة بعض أسطر النموذج %1</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>هل تريد حفظ التغييرات على الملصق؟</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>لم يُدرج في &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>لم يتم نسخ العناصر. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>اختيار نموذج</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>إدخال المتغيرات</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>تحميل المتغيرات من Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>اختيار ملف Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>النسخ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>يبدأ البرنامج بإعداداته الافتراضية ولا يحفظها.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>الصينية المبسطة</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>الصينية التقليدية</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>اليونانية</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>البلغارية</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>الإستونية</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>الدنماركية</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>الفنلندية</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>التشيكية</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>الرومانية</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>السلوفينية</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>السويدية</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>المجرية</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>الفيتنامية</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>السلوفاكية</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>الأوكرانية</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>كائن</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>رمز شريطي</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>شكل</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>إطار</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>جدول</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>اختيار النموذج النشط</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>حجم الصورة &quot;%1&quot; هو %2 x %3 بكسل، والحد الأقصى للصورة هو %4 بكسل.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>حجم الصورة &quot;%1&quot; هو %2 x %3 بكسل، والحد الأقصى لكل ضلع من الصورة هو %4 بكسل.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>تعذّرت قراءة الصورة &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>اختيار المنفذ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>اختيار تلقائي</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>الإعدادات والتشخيص</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>الطباعة والإعداد</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>ضبط الساعة</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>قراءة الساعة</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>إعادة تعيين الطابعة</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>قائمة النماذج</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>فشل التحديث</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>لم تُحفظ الإعدادات.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>نافذة التصحيح</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>أمر إرسال الملصق</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>أمر طباعة الملصق</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>إرسال الملصق</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>طباعة الملصق</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>تخزين النموذج في الطابعة</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>تخزين باسم</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>النماذج الموجودة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>تخزين</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>استبدال الملف</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>اسم النموذج مرفوض</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>رد الطابعة أطول من %1 بايت</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>فشل الاستعلام عن معلومات الذاكرة</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>لا توجد مساحة كافية لتخزين النموذج</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>تم الإرسال إلى الطابعة بنجاح</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>فشل الإرسال إلى الطابعة</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>جارٍ الإرسال...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>جارٍ الاستعلام...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>فشل الاستعلام عن محتوى النموذج</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>تم الاستعلام عن محتوى النموذج بنجاح</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 ليس جهاز طابعة</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>فشل فتح المنفذ</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>الإصدار قديم جدًا</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>لم تُستلم أي بيانات</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>تم فتح المنفذ بنجاح</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>لا تصل تقارير الحالة من الطابعة</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>جارٍ الإغلاق...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>مغلق</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>تُبلغ الطابعة عن سجل طباعة بحجم %n بايت؛ يمكن قراءة %1 بايتًا على الأكثر.</numerusform>
            <numerusform>تُبلغ الطابعة عن سجل طباعة بحجم بايت واحد (%n)؛ يمكن قراءة %1 بايتًا على الأكثر.</numerusform>
            <numerusform>تُبلغ الطابعة عن سجل طباعة بحجم بايتين (%n)؛ يمكن قراءة %1 بايتًا على الأكثر.</numerusform>
            <numerusform>تُبلغ الطابعة عن سجل طباعة بحجم %n بايتات؛ يمكن قراءة %1 بايتًا على الأكثر.</numerusform>
            <numerusform>تُبلغ الطابعة عن سجل طباعة بحجم %n بايتًا؛ يمكن قراءة %1 بايتًا على الأكثر.</numerusform>
            <numerusform>تُبلغ الطابعة عن سجل طباعة بحجم %n بايت؛ يمكن قراءة %1 بايتًا على الأكثر.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>فشل الاستعلام عن سجل الطباعة</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>تم الاستعلام عن سجل الطباعة بنجاح</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>جارٍ المسح...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>تم مسح سجل الطباعة بنجاح</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>فشل مسح سجل الطباعة</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>حجم الملصق يتجاوز المنطقة القابلة للطباعة</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>يُرجى الضغط على &quot;إلغاء&quot; وتعديل حجم الملصق بحيث لا يتجاوز المنطقة القابلة للطباعة</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>حجم الملصق</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>الحجم القابل للطباعة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>ألغى المستخدم العملية لأن حجم الملصق خارج النطاق</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>جارٍ التحقق من اتصال الطابعة...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>الطابعة متصلة</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>الطابعة لا تستجيب</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>فشل التحقق من الاتصال</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>فشل الاستعلام عن النموذج النشط</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>تم الاستعلام عن النموذج النشط بنجاح</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>تم الاستعلام عن المتغيرات بنجاح</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>فشل الاستعلام عن المتغيرات</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>فشل الاستعلام عن معلومات النموذج</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>تم الاستعلام عن معلومات النموذج بنجاح</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>تم الاستعلام عن معلومات الذاكرة بنجاح</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>فشل الاستعلام عن معلومات الوقت</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>تم الاستعلام عن معلومات الوقت بنجاح</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 غير موجود (هل الطابعة متصلة؟)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>انقطع الاتصال بالطابعة</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>الطابعة</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>فشلت الكتابة إلى %1: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>جدول البيانات &quot;%1&quot; كبير جدًا: يمكن طباعة %2 صف و%3 عمود كحد أقصى.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>حجم جدول البيانات &quot;%1&quot; أكبر من %2 ميغابايت.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>يحتوي جدول البيانات &quot;%1&quot; على بايت صفري في السطر %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>في جدول البيانات &quot;%1&quot; علامة اقتباس فُتحت في السطر %2 ولم تُغلق أبدًا.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>تعذّر فتح جدول البيانات &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>&quot;%1&quot; ليس ملف .xls ولا ملف .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>المصنف &quot;%1&quot; محمي بكلمة مرور.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>لا يحتوي المصنف &quot;%1&quot; على أي ورقة عمل.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>تعذّرت قراءة المصنف &quot;%1&quot;: إنه تالف أو ليس مصنف Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>إنها تالفة</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>تحتوي على أكثر من %1 مسحًا وهو الحد المسموح به لصورة JPEG</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>ليست صورة بتنسيق BMP أو PNG أو JPEG أو PBM أو PGM أو PPM أو TGA أو WBMP أو WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>حجمها %1 x %2 بكسل، والحد الأقصى لكل ضلع من الصورة هو %3 بكسل وللصورة كلها %4 بكسل</translation>
    </message>
</context>
</TS>
