<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Không mở được &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; không phải là tệp thông thường.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Tệp &quot;%1&quot; có %2 byte, nhiều hơn %3 byte mà một tệp như vậy được phép có.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Không đọc được &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Tệp &quot;%1&quot; có nhiều hơn %2 byte mà một tệp như vậy được phép có.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Không đọc được ảnh: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Tên phần tử dài hơn %1 ký tự mà một tên được phép có.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Một phần tử có nhiều hơn %1 thuộc tính mà một phần tử được phép có.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Nhãn có nhiều hơn %1 mục mà một nhãn được phép có.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Nhãn có nhiều hơn %1 biến và bộ đếm mà một nhãn được phép có.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Ảnh %1 x %2 điểm ảnh vượt quá %3 điểm ảnh cho phép của một ảnh.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Các ảnh của nhãn này vượt quá %1 điểm ảnh cho phép của một nhãn.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>Không mở được &quot;%1&quot; để ghi: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Không ghi được &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Các phần tử lồng nhau quá sâu.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Tệp nhãn không có khai báo kiểu tài liệu.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Tham chiếu thực thể không xác định.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Khóa &quot;%1&quot; không phải là tên XML hợp lệ; nhãn chưa được lưu.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Ảnh %1 x %2 điểm ảnh sẽ khiến nhãn này vượt quá %3 điểm ảnh cho phép của một nhãn.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Tệp nhãn sẽ có %1 byte, nhiều hơn %2 byte mà một tệp nhãn được phép có.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Khóa &quot;%1&quot; dài hơn %2 ký tự mà một khóa được phép có; nhãn chưa được lưu.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Định nghĩa biến và bộ đếm</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Biến</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Bộ đếm</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Độ dài</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Căn lề</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Ký tự đệm</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Bước tăng</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Lời nhắc</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Từ máy in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Giữa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Sửa mã vạch</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Trái(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Trên(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Chiều cao(mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Căn ngang</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Vạch hẹp</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Vạch rộng</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Loại mã vạch</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Dòng chữ dưới mã</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Góc xoay</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Dữ liệu mã vạch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Căn trái</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Căn giữa ngang</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Căn phải</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Giữa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Định dạng dữ liệu mã vạch không hợp lệ. Ngoài dấu ngoặc kép chỉ được có biến, không cho phép ký tự nào khác.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Sửa khung</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Trái(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Trên(mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Chiều rộng(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Chiều cao(mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Độ dày(mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>Sửa hình ảnh</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Chiều rộng(pixel)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Chiều cao(pixel)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Nhị phân hóa</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Ảnh gốc</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Ảnh đã chuyển đổi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Phối điểm</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Ngưỡng</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Kích thước ảnh không được vượt quá %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Sửa đường kẻ</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>X đầu(mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Y đầu(mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>X cuối(mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Y cuối(mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Độ dày (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>black</source>
        <translation>đen</translation>
    </message>
    <message>
        <source>white</source>
        <translation>trắng</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Sửa mã QR</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Trái(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Trên(mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Căn ngang</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Độ rộng mô-đun</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Mức sửa lỗi</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Dữ liệu mã QR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Căn trái</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Căn giữa ngang</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Căn phải</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Định dạng dữ liệu mã QR không hợp lệ. Ngoài dấu ngoặc kép chỉ được có biến, không cho phép ký tự nào khác.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Sửa hình chữ nhật</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Trái(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Trên(mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Chiều rộng(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Chiều cao(mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>black</source>
        <translation>đen</translation>
    </message>
    <message>
        <source>white</source>
        <translation>trắng</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Sửa văn bản</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Trái(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Trên(mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Tên phông chữ</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Hệ số phóng ngang</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Hệ số phóng dọc</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Căn ngang</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Căn dọc</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Đậm</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Đảo màu</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Gạch chân</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Góc xoay</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Dữ liệu văn bản</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Căn trái</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Căn giữa ngang</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Căn phải</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Căn trên</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Căn giữa dọc</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Căn dưới</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Phông chữ máy in</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Phông chữ mặc định của hệ thống</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Định dạng dữ liệu văn bản không hợp lệ. Ngoài dấu ngoặc kép chỉ được có biến, không cho phép ký tự nào khác.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Biểu mẫu trong máy in</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Thiết lập nhãn</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Chiều rộng(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Chiều cao(mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Tốc độ in(mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Độ đậm in</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>In ngược</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Định dạng ngày</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Định dạng giờ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Nhãn mới</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Mở nhãn</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Lưu nhãn thành</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Lấy biểu mẫu trong máy in</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Ghi nhãn hiện tại vào máy in</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Ghi nhiều nhãn từ tệp vào máy in</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Bỏ chọn tất cả</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Đưa lên trên cùng</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Đưa xuống dưới cùng</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Xoay nhãn theo chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Vừa chiều rộng</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Vừa chiều cao</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Vừa cửa sổ</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Kích thước thực</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Mã vạch</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Mã QR</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Hình chữ nhật</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường kẻ</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Khung</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Căn trái</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Căn giữa theo chiều ngang</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Căn phải</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Căn trên</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Căn giữa theo chiều dọc</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Căn dưới</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Đặt giữa nhãn theo chiều ngang</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Đặt giữa nhãn theo chiều dọc</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Giãn đều khoảng cách ngang</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Giãn đều khoảng cách dọc</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>In thử</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>In biểu mẫu</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Thiết lập nhãn</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Định nghĩa biến</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Cài đặt cổng</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Cài đặt khác</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Bật lưu nhật ký in</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Tắt lưu nhật ký in</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Đọc nhật ký in của máy in</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Xóa nhật ký in của máy in</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Theo ngôn ngữ hệ thống</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Hiện cửa sổ gỡ lỗi</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Vẽ</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Bố cục</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Định dạng không tương thích. Biến đã bị bỏ qua.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>In thử thất bại</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Việc ghi biểu mẫu đã dừng ở lỗi đầu tiên.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Đã ghi: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Chưa ghi: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Truy vấn nhật ký thất bại</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Không có nhật ký</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Xóa nhật ký thành công</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Xóa nhật ký thất bại</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Không thể đọc một số dòng của biểu mẫu %1</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Lưu các thay đổi của nhãn?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Đã lược bỏ khỏi &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Các mục chưa được sao chép. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Chọn biểu mẫu</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Nhập biến</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Tải biến từ Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Chọn tệp Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Số bộ</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Số bản</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Chương trình khởi động với các thiết lập mặc định và không lưu chúng.</translation>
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
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Tiếng Trung</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Tiếng Trung giản thể</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tiếng Trung phồn thể</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Tiếng Hy Lạp</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Tiếng Hà Lan</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Tiếng Bulgaria</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Tiếng Estonia</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tiếng Đan Mạch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Tiếng Phần Lan</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tiếng Séc</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Tiếng Romania</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Tiếng Slovenia</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Tiếng Thụy Điển</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Tiếng Hungary</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Tiếng Slovakia</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Tiếng Ukraina</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Đối tượng</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Mã vạch</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Hình dạng</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường kẻ</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Hình chữ nhật</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Khung</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Mã QR</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bảng</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Chọn biểu mẫu hiện hành</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Ảnh &quot;%1&quot; có kích thước %2 x %3 pixel; một ảnh tối đa %4 pixel.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Chọn hình ảnh</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Ảnh &quot;%1&quot; có kích thước %2 x %3 pixel; mỗi cạnh của ảnh tối đa %4 pixel.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Không đọc được ảnh &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Chọn cổng</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Tự động chọn</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Cài đặt và chẩn đoán</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>In và thiết lập</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Đặt đồng hồ</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Đọc đồng hồ</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Đặt lại máy in</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Danh sách biểu mẫu</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Cập nhật thành công</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Cập nhật thất bại</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Các thiết lập không được lưu.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Cửa sổ gỡ lỗi</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Lệnh tải nhãn</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Lệnh in nhãn</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Tải nhãn</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>In nhãn</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Ghi biểu mẫu vào máy in</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Ghi thành</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Biểu mẫu hiện có</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Ghi</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 đã tồn tại.
Bạn có muốn thay thế không?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Thay thế tệp</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Tên biểu mẫu bị từ chối</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>phản hồi của máy in dài hơn %1 byte</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Truy vấn thông tin bộ nhớ thất bại</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Không đủ dung lượng để ghi biểu mẫu</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Gửi đến máy in thành công</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Gửi đến máy in thất bại</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Đang gửi...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Đang truy vấn...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Truy vấn nội dung biểu mẫu thất bại</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Truy vấn nội dung biểu mẫu thành công</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 không phải là thiết bị máy in</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Mở cổng thất bại</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Phiên bản quá cũ</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Không nhận được dữ liệu</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Mở cổng thành công</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Máy in không gửi báo cáo trạng thái</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Đang đóng...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Đã đóng</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Máy in báo nhật ký in dài %n byte; chỉ đọc được tối đa %1 byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Truy vấn nhật ký in thất bại</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Truy vấn nhật ký in thành công</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Ngày giờ</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Đang xóa...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Xóa nhật ký in thành công</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Xóa nhật ký in thất bại</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Kích thước nhãn vượt quá vùng in được</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Vui lòng nhấn Hủy và sửa kích thước nhãn để không vượt quá vùng in được</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Kích thước nhãn</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Kích thước in được</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Người dùng đã hủy vì kích thước nhãn vượt quá phạm vi</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Đang kiểm tra kết nối máy in...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Đã kết nối máy in</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Máy in không phản hồi</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Kiểm tra kết nối thất bại</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Truy vấn biểu mẫu đang dùng thất bại</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Truy vấn biểu mẫu đang dùng thành công</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Truy vấn biến thành công</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Truy vấn biến thất bại</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Truy vấn thông tin biểu mẫu thất bại</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Truy vấn thông tin biểu mẫu thành công</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Truy vấn thông tin bộ nhớ thành công</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Truy vấn thông tin thời gian thất bại</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Truy vấn thông tin thời gian thành công</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 không tồn tại (máy in đã được kết nối chưa?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>mất kết nối với máy in</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>máy in</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>ghi vào %1 thất bại: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Bảng tính &quot;%1&quot; quá lớn: chỉ có thể in tối đa %2 hàng và %3 cột.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Bảng tính &quot;%1&quot; lớn hơn %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Bảng tính &quot;%1&quot; chứa một byte rỗng ở dòng %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>Bảng tính &quot;%1&quot; có dấu ngoặc kép mở ở dòng %2 nhưng không bao giờ được đóng.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Không thể mở bảng tính &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>&quot;%1&quot; không phải là tệp .xls hay .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Sổ làm việc &quot;%1&quot; được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Sổ làm việc &quot;%1&quot; không có trang tính nào.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Không thể đọc sổ làm việc &quot;%1&quot;: tệp bị hỏng hoặc không phải là sổ làm việc Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>ảnh bị hỏng</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>ảnh có nhiều hơn %1 lượt quét mà một ảnh JPEG được phép có</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>đây không phải ảnh định dạng BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP hoặc WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>ảnh có kích thước %1 x %2 pixel; mỗi cạnh của ảnh tối đa %3 pixel và cả ảnh tối đa %4 pixel</translation>
    </message>
</context>
</TS>
