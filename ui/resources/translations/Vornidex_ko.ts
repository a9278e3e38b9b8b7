<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot;은(는) 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>파일 &quot;%1&quot;의 크기는 %2바이트로, 이러한 파일에 허용되는 %3바이트를 넘습니다.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>파일 &quot;%1&quot;이(가) 이러한 파일에 허용되는 %2바이트를 넘습니다.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>그림을 읽을 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>요소 이름이 허용된 %1자를 초과합니다.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>요소의 속성이 허용된 %1개를 초과합니다.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>라벨의 항목이 허용된 %1개를 초과합니다.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>라벨의 변수와 카운터가 허용된 %1개를 초과합니다.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>%1 x %2 픽셀 그림은 그림 하나에 허용되는 %3 픽셀을 넘습니다.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>이 라벨의 그림은 라벨 하나에 허용되는 %1 픽셀을 넘습니다.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>&quot;%1&quot;을(를) 쓰기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>요소가 너무 깊게 중첩되어 있습니다.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>라벨 파일에 문서 형식 선언이 없습니다.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>알 수 없는 엔터티 참조입니다.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>키 &quot;%1&quot;은(는) 올바른 XML 이름이 아닙니다. 라벨을 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>%1 x %2 픽셀 그림을 넣으면 이 라벨이 라벨 하나에 허용되는 %3 픽셀을 넘게 됩니다.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>라벨 파일이 %1바이트가 되어 라벨 파일에 허용되는 %2바이트를 넘게 됩니다.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>키 &quot;%1&quot;이(가) 키에 허용되는 %2자보다 깁니다. 라벨을 저장하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>변수 및 카운터 정의</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>변수</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>카운터</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>채움 문자</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>증분</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>프린터에서 가져오기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>바코드 편집</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>왼쪽(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>위쪽(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>높이(mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>좁은 바</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>넓은 바</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>바코드 종류</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>판독 문자</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>바코드 데이터</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>가로 가운데 맞춤</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>바코드 데이터 형식이 올바르지 않습니다. 따옴표 밖에는 변수만 쓸 수 있으며 다른 문자는 허용되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>상자 편집</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>왼쪽(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>위쪽(mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>너비(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>높이(mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>두께(mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>너비(픽셀)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>높이(픽셀)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>이진화</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>원본 이미지</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>변환된 이미지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>디더링</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>이미지 크기는 %1x%2를 넘을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>선 편집</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>시작 X(mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>시작 Y(mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>끝 X(mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>끝 Y(mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>두께 (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>white</source>
        <translation>흰색</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>QR 코드 편집</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>왼쪽(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>위쪽(mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>모듈 너비</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>오류 정정</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>QR 코드 데이터</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>가로 가운데 맞춤</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>QR 코드 데이터 형식이 올바르지 않습니다. 따옴표 밖에는 변수만 쓸 수 있으며 다른 문자는 허용되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>사각형 편집</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>왼쪽(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>위쪽(mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>너비(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>높이(mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>white</source>
        <translation>흰색</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>왼쪽(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>위쪽(mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>글꼴 이름</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>가로 배율</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>세로 배율</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>세로 정렬</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>텍스트 데이터</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>가로 가운데 맞춤</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>위쪽 맞춤</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>세로 가운데 맞춤</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>아래쪽 맞춤</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>프린터 글꼴</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>시스템 기본 글꼴</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>텍스트 데이터 형식이 올바르지 않습니다. 따옴표 밖에는 변수만 쓸 수 있으며 다른 문자는 허용되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>프린터의 양식</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>라벨 설정</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>너비(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>높이(mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>인쇄 속도(mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>인쇄 농도</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>거꾸로 인쇄</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>날짜 형식</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>시간 형식</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>새 라벨</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>라벨 열기</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>다른 이름으로 라벨 저장</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>프린터의 양식 가져오기</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>현재 라벨을 프린터에 등록</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>여러 라벨 파일을 프린터에 등록</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>맨 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>맨 뒤로 보내기</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>라벨을 시계 방향으로 회전</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>너비에 맞추기</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>높이에 맞추기</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR 코드</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>상자</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>가로 가운데 맞춤</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>위쪽 맞춤</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>세로 가운데 맞춤</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>아래쪽 맞춤</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>라벨의 가로 가운데에 배치</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>라벨의 세로 가운데에 배치</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>가로 간격을 동일하게</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>세로 간격을 동일하게</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>테스트 인쇄</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>양식 인쇄</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>라벨 설정</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>변수 정의</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>포트 설정</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>기타 설정</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>인쇄 기록 저장 사용</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>인쇄 기록 저장 안 함</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>프린터 인쇄 기록 읽기</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>프린터 인쇄 기록 지우기</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>시스템 언어 따르기</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>디버그 창 표시</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>형식이 호환되지 않아 변수를 무시했습니다.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>테스트 인쇄 실패</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>첫 번째 오류에서 양식 등록을 중단했습니다.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>등록됨: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>등록 안 됨: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>기록 조회 실패</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>기록 없음</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>기록 지우기 성공</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>기록 지우기 실패</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>양식 %1의 일부 줄을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>라벨의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>&quot;%1&quot;에서 제외된 항목:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>항목을 복사하지 않았습니다. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>양식 선택</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>변수 입력</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Excel에서 변수 불러오기</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Excel 파일 선택</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>세트</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>매수</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>프로그램이 기본 설정으로 시작하며 설정을 저장하지 않습니다.</translation>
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
        <translation>영어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>간체 중국어</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>번체 중국어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>그리스어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>불가리아어</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>에스토니아어</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>체코어</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>루마니아어</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>슬로베니아어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>헝가리어</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>슬로바키아어</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>도형</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>상자</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR 코드</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>표</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>사용 중인 양식 선택</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>그림 &quot;%1&quot;의 크기는 %2 x %3 픽셀입니다. 그림은 최대 %4 픽셀까지 가능합니다.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>그림 &quot;%1&quot;의 크기는 %2 x %3 픽셀입니다. 그림의 한 변은 최대 %4 픽셀까지 가능합니다.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>그림 &quot;%1&quot;을(를) 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>포트 선택</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>자동 선택</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>설정 및 진단</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>인쇄 및 설정</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>시계 설정</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>시계 읽기</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>프린터 재설정</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>양식 목록</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>업데이트 실패</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>설정이 저장되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>디버그 창</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>라벨 다운로드 명령</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>라벨 인쇄 명령</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>라벨 다운로드</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>라벨 인쇄</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>양식을 프린터에 등록</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>등록 이름</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>기존 양식</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>등록</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>파일 바꾸기</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>양식 이름을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>프린터 응답이 %1바이트보다 깁니다</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>메모리 정보 조회 실패</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>양식을 등록할 공간이 부족합니다</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>프린터로 전송 성공</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>프린터로 전송 실패</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>전송 중...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>조회 중...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>양식 내용 조회 실패</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>양식 내용 조회 성공</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1은(는) 프린터 장치가 아닙니다</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>포트 열기 실패</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>버전이 너무 낮습니다</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>데이터를 받지 못했습니다</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>포트 열기 성공</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>프린터에서 상태 보고가 없습니다</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>닫는 중...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>닫힘</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>프린터의 인쇄 기록이 %n바이트입니다. 읽을 수 있는 최대 크기는 %1바이트입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>인쇄 기록 조회 실패</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>인쇄 기록 조회 성공</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>지우는 중...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>인쇄 기록 지우기 성공</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>인쇄 기록 지우기 실패</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>라벨 크기가 인쇄 가능 영역을 초과합니다</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>[취소]를 누르고 인쇄 가능 영역을 넘지 않도록 라벨 크기를 수정하십시오</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>라벨 크기</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>인쇄 가능 크기</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>라벨 크기가 범위를 벗어나 사용자가 취소했습니다</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>프린터 연결 확인 중...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>프린터 연결됨</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>프린터 응답 없음</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>연결 확인 실패</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>사용 중인 양식 조회 실패</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>사용 중인 양식 조회 성공</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>변수 조회 성공</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>변수 조회 실패</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>양식 정보 조회 실패</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>양식 정보 조회 성공</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>메모리 정보 조회 성공</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>시간 정보 조회 실패</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>시간 정보 조회 성공</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1이(가) 없습니다(프린터가 연결되어 있습니까?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>프린터 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>%1에 쓰지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>스프레드시트 &quot;%1&quot;이(가) 너무 큽니다. 최대 %2행, %3열까지 인쇄할 수 있습니다.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>스프레드시트 &quot;%1&quot;이(가) %2MB보다 큽니다.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>스프레드시트 &quot;%1&quot;의 %2번째 줄에 0 바이트가 있습니다.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>스프레드시트 &quot;%1&quot;의 %2번째 줄에서 열린 따옴표가 닫히지 않습니다.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>스프레드시트 &quot;%1&quot;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>&quot;%1&quot;은(는) .xls 파일도 .csv 파일도 아닙니다.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>통합 문서 &quot;%1&quot;은(는) 암호로 보호되어 있습니다.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>통합 문서 &quot;%1&quot;에 워크시트가 없습니다.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>통합 문서 &quot;%1&quot;을(를) 읽을 수 없습니다. 손상되었거나 Excel 97-2003 통합 문서가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>손상되었습니다</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>JPEG 그림에 허용되는 스캔 수 %1개를 넘습니다</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP, WebP 형식의 그림이 아닙니다</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>크기가 %1 x %2 픽셀입니다. 그림은 한 변이 최대 %3 픽셀, 전체가 최대 %4 픽셀까지 가능합니다</translation>
    </message>
</context>
</TS>
