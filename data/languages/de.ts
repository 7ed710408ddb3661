<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>message_state_idle</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>message_state_in_progress</source>
        <translation>Zustellung läuft</translation>
    </message>
    <message>
        <source>message_state_delivered</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>message_state_not_delivered</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>message_state_file_transfer_error</source>
        <translation>Datei kann nicht vom Server abgerufen werden</translation>
    </message>
    <message>
        <source>message_state_file_transfer_done</source>
        <translation>Dateiübertragung erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>message_state_delivered_to_user</source>
        <translation>empfangen</translation>
    </message>
    <message>
        <source>message_state_displayed</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>message_state_file_transfer__in_progress</source>
        <translation>Dateiübertragung läuft</translation>
    </message>
    <message>
        <source>message_state_pending_delivery</source>
        <translation>Zustellung ausstehend</translation>
    </message>
    <message>
        <source>message_state_file_transfer_cancelling</source>
        <translation>Dateiübertragung abgebrochen</translation>
    </message>
    <message>
        <source>conference_layout_grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Aktiver Sprecher</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>media_encryption_none</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>Post-Quanten-ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
</context>
</TS>
