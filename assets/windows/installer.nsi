; The drill's installer for Windows (makensis, from cmake/WindowsPackage.cmake):
; for all users, into Program Files, with a Start-menu entry and a desktop
; shortcut named in Japanese and an uninstaller. /S installs and removes
; without a question, for a school's IT staff. makensis gets VERSION,
; OUTFILE and the lists of files to install and remove, which the build
; writes from the program's folder.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include "MUI2.nsh"

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Mirutana"

Name "ミルタナ"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Mirutana"
InstallDirRegKey HKLM "${KEY}" "InstallLocation"
BrandingText "ミルタナ ${VERSION}"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\mirutana.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section "ミルタナ"
  !include /CHARSET=UTF8 "${INSTALL_LIST}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\ミルタナ.lnk" "$INSTDIR\mirutana.exe"
  CreateShortcut "$DESKTOP\ミルタナ.lnk" "$INSTDIR\mirutana.exe"
  WriteRegStr HKLM "${KEY}" "DisplayName" "ミルタナ"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "ミルタナ"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\mirutana.exe"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: records or files of the school's own
; in the folder stay, and then the folder with them.
Section "Uninstall"
  Delete "$SMPROGRAMS\ミルタナ.lnk"
  Delete "$DESKTOP\ミルタナ.lnk"
  !include /CHARSET=UTF8 "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${KEY}"
SectionEnd
