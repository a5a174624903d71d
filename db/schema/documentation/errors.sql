-- @database VANTORIS_DOC

-- OPEN_COD holds the code only while the row is open and counting (SPK 975, 'E'),
-- never for "999999": one open row per code, counted atomically.
CREATE TABLE VANTORIS_ERRO (
  NR_ERRO INT AUTO_INCREMENT PRIMARY KEY,
  COD_ERRO VARCHAR(40) NULL,
  PKE VARCHAR(40) NULL,
  PRC VARCHAR(40) NULL,
  CMS INT NULL,
  ERRO VARCHAR(255) NULL,
  QTDE INT NULL,
  CUS INT NULL,
  DT_EM DATE NULL,
  HR_EM VARCHAR(8) NULL,
  SPK INT NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  NR_BREQ INT NULL,
  OPEN_COD VARCHAR(40) AS (CASE WHEN SPK = 975 AND SIT_REG = 'E' AND COD_ERRO <> '999999' THEN COD_ERRO END) PERSISTENT,
  UNIQUE KEY (OPEN_COD),
  KEY (COD_ERRO, SIT_REG, SPK),
  KEY (NR_BREQ),
  -- The support console lists the errors not yet closed by module, user or day.
  KEY ix_vantoris_erro_cms (CMS, SIT_REG, SPK, DT_EM),
  KEY ix_vantoris_erro_cus (CUS, SIT_REG, SPK, DT_EM),
  KEY ix_vantoris_erro_dt (DT_EM, SIT_REG, SPK)
) ENGINE=InnoDB;

CREATE TABLE VANTORIS_ERRO_RELDETALHE (
  ID_RELDETALHE INT AUTO_INCREMENT PRIMARY KEY,
  NR_ERRO INT NOT NULL,
  cCUVNT INT NULL,
  COMPUTADOR VARCHAR(60) NULL,
  CUS INT NULL,
  USUARIO VARCHAR(120) NULL,
  DT_EM DATE NULL,
  HR_EM VARCHAR(8) NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY (NR_ERRO)
) ENGINE=InnoDB;

-- The support console's protocols: corrections of an error (type 1), RCFI follow-ups (2) and
-- processes in development (3); the key is the protocol number. A new protocol of type 3 looks
-- for an earlier one of its process step. VERSAO counts the positions written to a protocol: a
-- position names the count its screen read, so one entered elsewhere meanwhile is never overwritten.
CREATE TABLE VANTORIS_BREQ (
  NR_BREQ INT AUTO_INCREMENT PRIMARY KEY,
  IDtBREQ INT NULL,
  PKE INT NULL,
  PRC INT NULL,
  CMS INT NULL,
  TITULO_BREQ VARCHAR(60) NULL,
  DESCRICAO_BREQ VARCHAR(255) NULL,
  CUS INT NULL,
  DT_EM DATE NULL,
  HR_EM TIME NULL,
  SPK INT NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  VERSAO INT NOT NULL DEFAULT 0,
  KEY (PKE, IDtBREQ, SIT_REG)
) ENGINE=InnoDB;

-- The positions entered on a protocol; only ever added.
CREATE TABLE vantoris_breq_pds_arqposicao (
  ID_POSICAO INT AUTO_INCREMENT PRIMARY KEY,
  NR_BREQ INT NOT NULL,
  POSICAO_BREQ VARCHAR(255) NULL,
  CUS INT NULL,
  DT_EM DATE NULL,
  HR_EM TIME NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY (NR_BREQ)
) ENGINE=InnoDB;
