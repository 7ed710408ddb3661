<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>outgoing</source>
        <translation>Sortant</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>Entrant</translation>
    </message>
    <message>
        <source>message_state_idle</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>message_state_in_progress</source>
        <translation>envoi en cours</translation>
    </message>
    <message>
        <source>message_state_delivered</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>message_state_not_delivered</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>message_state_file_transfer_error</source>
        <translation>impossible de récupérer le fichier sur le serveur</translation>
    </message>
    <message>
        <source>message_state_file_transfer_done</source>
        <translation>le transfert de fichier s'est terminé avec succès</translation>
    </message>
    <message>
        <source>message_state_delivered_to_user</source>
        <translation>reçu</translation>
    </message>
    <message>
        <source>message_state_displayed</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>message_state_file_transfer__in_progress</source>
        <translation>transfert de fichier en cours</translation>
    </message>
    <message>
        <source>message_state_pending_delivery</source>
        <translation>en attente d'envoi</translation>
    </message>
    <message>
        <source>message_state_file_transfer_cancelling</source>
        <translation>transfert de fichier annulé</translation>
    </message>
    <message>
        <source>conference_layout_grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Intervenant actif</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Audio uniquement</translation>
    </message>
    <message>
        <source>media_encryption_none</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>ZRTP post-quantique</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
</context>
</TS>
